// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast ratios as the accessibility guidelines give them, and the focus ring's colour.
#include <gtest/gtest.h>

#include "shell/core/contrast.h"

namespace calcora {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

TEST(Contrast, RatiosOfKnownPairs) {
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {kBlack, kWhite, 21},
        {kWhite, kBlack, 21},
        {kWhite, kWhite, 1},
        {{118, 118, 118}, kWhite, 4.54},  // the lightest grey that passes 4.5:1 on white
        {{119, 119, 119}, kWhite, 4.48},
        {{48, 140, 198}, {239, 239, 239}, 3.21},  // the desktop's blue highlight on its grey window
        {{148, 148, 148}, kWhite, 3.03},
    };
    for (const auto& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.ratio;
}

TEST(Contrast, LuminanceRunsFromBlackToWhiteAndWeighsGreenMost) {
    EXPECT_EQ(relativeLuminance(kBlack), 0);
    EXPECT_DOUBLE_EQ(relativeLuminance(kWhite), 1);
    EXPECT_GT(relativeLuminance({0, 255, 0}), relativeLuminance({255, 0, 0}));
    EXPECT_GT(relativeLuminance({255, 0, 0}), relativeLuminance({0, 0, 255}));
}

// Whatever it is drawn on, the ring has its contrast with every background, or is the text colour.
TEST(FocusRing, KeepsItsContrastOnLightAndDarkPalettes) {
    const struct {
        const char* palette;
        Rgb highlight, text;
        std::vector<Rgb> backgrounds;
        Rgb ring;
    } cases[] = {
        // A highlight strong enough is taken as it is.
        {"navy highlight on white", {0, 0, 128}, kBlack, {kWhite}, {0, 0, 128}},
        // The desktop's blue on its light grey has 3.2:1 only: darkened four tenths towards black.
        {"light", {48, 140, 198}, kBlack, {{239, 239, 239}, {239, 239, 239}, kWhite}, {29, 84, 119}},
        // The same blue on dark greys: lightened eight tenths towards the light text.
        {"dark", {48, 140, 198}, {230, 230, 230}, {{45, 45, 45}, {60, 60, 60}, {30, 30, 30}}, {194, 212, 224}},
        // A text colour too weak itself to reach the contrast: the text colour all the same.
        {"grey on grey", {128, 128, 128}, {150, 150, 150}, {{120, 120, 120}}, {150, 150, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.palette);
        const Rgb ring = focusRingColour(c.highlight, c.text, c.backgrounds);
        EXPECT_EQ(ring, c.ring) << ring.red << "," << ring.green << "," << ring.blue;
        if (ring == c.text) continue;
        for (Rgb b : c.backgrounds) EXPECT_GE(contrastRatio(ring, b), kFocusRingContrast);
    }
}

TEST(Boundary, StandsOutFromBothSidesOnEveryPalette) {
    const struct {
        const char* palette;
        Rgb own, text;
        std::vector<Rgb> sides;
    } cases[] = {
        {"light: Fusion's grey border on its window and a white box",
         {160, 160, 160},
         kBlack,
         {{239, 239, 239}, kWhite}},
        {"dark: a dark border on dark greys", {30, 30, 30}, {239, 240, 241}, {{49, 54, 59}, {35, 38, 41}}},
        {"white on black: a border as black as the window", kBlack, kWhite, {kBlack, kBlack}},
        {"black on white", kWhite, kBlack, {kWhite, kWhite}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.palette);
        const Rgb line = boundaryColour(c.own, c.text, c.sides);
        for (Rgb side : c.sides) EXPECT_GE(contrastRatio(line, side), kBoundaryContrast);
    }
    // A border with the contrast already keeps its colour.
    EXPECT_EQ(boundaryColour({90, 90, 90}, kBlack, {kWhite}), (Rgb{90, 90, 90}));
}

TEST(Boundary, ACaptionBarDarkensOrLightensUnderItsCaption) {
    // White on the desktop's blue is 3.3:1: the bar darkens until 4.5:1.
    const Rgb blue{48, 140, 198};
    EXPECT_LT(contrastRatio(kWhite, blue), 4.5);
    const Rgb darker = captionBar(blue, kWhite, 4.5);
    EXPECT_GE(contrastRatio(kWhite, darker), 4.5);
    EXPECT_LT(relativeLuminance(darker), relativeLuminance(blue));
    // Black on a mid grey lightens it.
    const Rgb grey{110, 110, 110};
    const Rgb lighter = captionBar(grey, kBlack, 4.5);
    EXPECT_GE(contrastRatio(kBlack, lighter), 4.5);
    EXPECT_GT(relativeLuminance(lighter), relativeLuminance(grey));
    // Enough already: unchanged.
    EXPECT_EQ(captionBar({0, 0, 128}, kWhite, 4.5), (Rgb{0, 0, 128}));
}

}  // namespace
}  // namespace calcora
