// Every walkthrough played in English, looked at after every line as the
// player sees it: no caption, tool-tip, narration or message box shows a
// Czech text of the catalogue where the catalogue has its English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "catalogue.h"
#include "forms/form.h"
#include "i18n/i18n.h"
#include "platform/script.h"
#include "walkthroughs.h"

namespace {
// The texts a shown control puts on the screen, as the painter translates them.
void shownTexts(const forms::Control& c, std::vector<std::pair<std::string, std::string>>& out) {
    if (!c.shown()) return;
    if (!c.tooltip.empty()) out.emplace_back(c.name() + "'s tool-tip", i18n::translate(c.tooltip));
    if (c.kind() == forms::Control::Kind::Label)
        out.emplace_back(c.name(), i18n::translate(static_cast<const forms::Label&>(c).source()));
    if (c.kind() == forms::Control::Kind::Button)
        out.emplace_back(c.name(), i18n::translate(static_cast<const forms::Button&>(c).source()));
    if (const auto* holder = dynamic_cast<const forms::Container*>(&c))
        for (const forms::Control* child : holder->children()) shownTexts(*child, out);
}
}  // namespace

TEST(English, NoWalkthroughShowsACzechTextOfTheCatalogue) {
    std::set<std::string> czech;  // the catalogue's texts whose English differs
    for (const catalogue::Message& m : catalogue::read())
        if (m.text != m.id) czech.insert(m.id);
    catalogue::English inEnglish;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kWalkthroughs)) {
        if (entry.path().extension() != ".script") continue;
        ++files;
        platform::HeadlessPlatform host{TROVANKA_DATA_DIR};
        app::Session game{host, 1u};
        std::ostringstream out, err;
        platform::ScriptRunner runner{host, game.desktop, game.hooks, out};
        game.startUp.Form1.show();
        std::map<std::string, std::string> seen;  // Czech text shown → where, first time
        int number = 0;
        // Before each line the screen is as the lines before it left it,
        // a message box open over a waiting line included.
        auto look = [&] {
            std::vector<std::pair<std::string, std::string>> texts;
            for (const forms::Form* f : game.desktop.visibleForms()) shownTexts(*f, texts);
            if (const auto& box = game.desktop.messageBoxText()) texts.emplace_back("the message box", i18n::translate(*box));
            for (const auto& [where, text] : texts)
                if (czech.count(text))
                    seen.emplace(text, entry.path().filename().string() + " before command " + std::to_string(number) + ", " + where);
            ++number;
        };
        runner.beforeLine = look;
        std::ifstream in(entry.path());
        ASSERT_EQ(runner.run(in, err), 0) << entry.path().filename() << ": " << err.str();
        look();
        for (const auto& [text, where] : seen) ADD_FAILURE() << where << " shows Czech in English: " << text;
    }
    EXPECT_GE(files, 6);
}
