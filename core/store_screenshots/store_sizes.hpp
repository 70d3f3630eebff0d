#pragma once
// The store screenshot sizes, each written once: the label that names its
// folders, the tool's operation and the developer panel's control that run
// it, and the store's pixel size with the pixel ratio of such a device
// (the app's window at that size is the pixel size over the ratio).
#include <array>
#include <string_view>

namespace Orvanti::store_screenshots {

struct StoreSize {
    std::string_view label;      // "Cell 5.5"
    std::string_view operation;  // of Cattura_screenshots_per_store
    std::string_view control;    // on the developer panel
    int width_px = 0;
    int height_px = 0;
    double pixel_ratio = 1.0;
};

inline constexpr StoreSize cell_5_5{
    "Cell 5.5", "Cellulare_5_punto_5", "cellulare_5_punto_5", 1242, 2208, 3.0};
inline constexpr StoreSize cell_6_5{
    "Cell 6.5", "Cellulare_6_punto_5", "cellulare_6_punto_5", 1284, 2778, 3.0};
inline constexpr StoreSize cell_720_x_1280{
    "Cell 720x1280", "Cellulare_720_x_1280", "cellulare_720_x_1280", 720, 1280, 2.0};
inline constexpr StoreSize tablet_12_9{
    "Tablet 12.9", "Tablet_12_punto_9", "tablet_12_punto_9", 2048, 2732, 2.0};

// In the developer panel's order.
inline constexpr std::array<StoreSize, 4> store_sizes = {cell_5_5, cell_6_5, cell_720_x_1280,
                                                         tablet_12_9};

// The size whose label is exactly `label`, or null.
constexpr const StoreSize* find_store_size(std::string_view label) {
    for (const StoreSize& s : store_sizes)
        if (s.label == label) return &s;
    return nullptr;
}

}  // namespace Orvanti::store_screenshots
