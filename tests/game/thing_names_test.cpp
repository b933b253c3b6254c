// The names a player reads when resting the pointer on a thing: each one is
// a message of the English catalogue, and the flat's say what their Czech says.
#include <map>
#include <set>

#include "catalogue.h"
#include "session.h"

namespace {
// The tool-tips that read the same in both languages.
bool languageFree(const std::string& tip) { return tip == "X" || tip == "menu (Esc)"; }
}  // namespace

TEST(ThingNames, EveryToolTipIsInTheCatalogue) {
    std::set<std::string> ids;
    for (const catalogue::Message& m : catalogue::read()) ids.insert(m.id);
    Session s;
    for (const forms::Form* form : {&s.app.startUp.Form1, &s.game.hra2})
        for (const forms::Control* c : form->declared())
            if (!c->tooltip.empty() && !languageFree(c->tooltip))
                EXPECT_TRUE(ids.count(c->tooltip)) << form->name() << "." << c->name() << ": " << c->tooltip;
}

namespace {
void collect(const forms::Control& c, std::set<std::string>& named) {
    if (!c.tooltip.empty()) named.insert(c.name());
    if (c.kind() == forms::Control::Kind::PictureBox)
        for (const forms::Control* child : static_cast<const forms::PictureBox&>(c).children()) collect(*child, named);
}
}  // namespace

// Every name of the flat in English says what its Czech says: the slit
// pillow is a hole, not a socket.
TEST(ThingNames, TheFlatsThingsSayInEnglishWhatTheirCzechSays) {
    const std::map<std::string, std::string> english = {
        {"jdibyt", "Go home"},           {"seberkabel", "Take the cable"},   {"použijtelefon", "Make a call..."},
        {"polštářp", "Look at the hole"}, {"klíče", "Take the keys"},         {"tydlifun", "Use the phone"},
        {"polštář", "Peek at the pillow"}, {"podpostelí", "Peek under the bed"}, {"odejdiBYT", "Leave"},
        // The telephone's box opens over the flat; its OK is a pun on volley.
        {"Command1", "Ring (not the boxing one)"},
    };
    Session s;
    std::set<std::string> named;
    collect(s.game.flat.bytclear, named);
    collect(s.game.flat.jdibyt, named);
    std::set<std::string> listed;
    for (const auto& [name, text] : english) listed.insert(name);
    EXPECT_EQ(named, listed) << "every named thing of the flat, and only those";
    catalogue::English inEnglish;
    for (const auto& [name, text] : english) {
        auto got = s.run("get " + name);
        ASSERT_EQ(got.size(), 1u) << name << ": " << s.err.str();
        EXPECT_EQ(got[0]["tooltip"], text) << name;
    }
}
