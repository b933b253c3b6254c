#pragma once
// A drop that its target does not name is ignored without a word.
#include "session.h"

inline void expectDropIgnored(Session& s, const std::string& item, const std::string& target) {
    // The strip is up during any drop; bring it up first so that only the drop differs.
    nlohmann::json before = s.after("move 400 2");
    nlohmann::json d = s.after("drop " + item + " " + target);
    std::string what = item + " on " + target;
    EXPECT_EQ(d["narration"], before["narration"]) << what;
    EXPECT_EQ(d["visible"], before["visible"]) << what;
    EXPECT_EQ(d["items"], before["items"]) << what;
    EXPECT_EQ(d["vars"], before["vars"]) << what;
    EXPECT_TRUE(d["sounds"].empty()) << what;
}
