#pragma once

// The windows give their fixed sizes in twips; at 96 dpi a pixel is 15 of them. Every such size
// passes through these functions, never through a local 15.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
// Rounded to the nearest pixel, for measures that must not lose a pixel to truncation.
constexpr int twipsToPixelsRounded(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
