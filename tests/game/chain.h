#pragma once
// The story's errands from a new game, played with a player's clicks and
// drops only: the knife and the keys from the flat, the worker's cigarettes,
// the acetone for the bum, the shirt washed at the tap, the pub, the rum for
// the bum, the forest.

// Ends in the bar room with 350 Kč, the knife and the keys.
inline constexpr const char* kIntoThePub =
    "click podpostelí\nclick klíče\nclick odejdiBYT\n"
    "click jdinemocnice\nclick promluvchlapnemocnice\nclick odejdiNemocnice\n"
    "click jditrafika\nclick kupcigarety\nclick odejditrafika\n"
    "click jdinemocnice\ndrop cigarety promluvchlapnemocnice\nclick odejdiNemocnice\n"
    "click jdipark\nclick jdipark2\ndrop aceton promluvsomrák\nclick odejdipark2\nclick odejdipark\n"
    "click jdiwc\nclick kohoutek\nclick odejdiwc\n"
    "click jdihospoda\nclick jdiHospodain";

// From the bar room: the rum bought and given to the bum, who tells the way to the forest.
inline constexpr const char* kFromThePubToTheForest =
    "click kuprum\nclick odejdihospodain\nclick odejdiHospoda\n"
    "click jdipark\nclick jdipark2\ndrop rum tulákzblitej\nclick odejdipark2\nclick odejdipark\n"
    "click jdiles";
