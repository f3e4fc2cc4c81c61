// SPDX-FileCopyrightText: 2026 The Calcora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn lines on a device's pixel grid, so that every edge of a shape is equally wide
// at any scale: a line along an axis fills whole device pixels, a slanting one is an
// antialiased stroke of the same width whose ends meet the straight edges' corners.
#pragma once

namespace calcora {

// A device with `scale` device pixels to a pixel, its pixel (0, 0) at device (dx, dy).
struct DeviceGrid {
    double scale = 1, dx = 0, dy = 0;
};

// How many device pixels wide every drawn line is: the scale rounded, at least one.
int lineWidth(double scale);

// A line of one pixel's width from pixel (x1, y1) to pixel (x2, y2), both ends included,
// as drawn on the device.
struct DeviceStroke {
    bool straight;  // along an axis (or a single point)
    // straight: the filled rectangle's left, top, right and bottom edges (whole device pixels);
    // slanting: the two ends of the stroke's centre line.
    double x1, y1, x2, y2;
    int width;  // device pixels across the line
};
DeviceStroke deviceStroke(int x1, int y1, int x2, int y2, const DeviceGrid& grid);

// Where the device pixels of the pixel row or column p begin on an axis of the grid.
int gridStart(int p, double scale, double offset);

}  // namespace calcora
