#pragma once
// A reference-counted colour palette. Each raw colour is shown in every group
// through the palette's and the group's brightness and contrast, its own
// contrast and the gamma map; the results are the adjusted colours, numbered
// group x colours + colour, followed by one black and one white entry.
// Clients learn which adjusted colours changed since they last asked.
//
// Colours are 0xAARRGGBB; the 15-bit form keeps the top five bits of red,
// green and blue (red highest). Brightness is given with 1 as neutral.
#include <cstdint>

struct palette_t;
struct palette_client;

// Reference count 1, everything neutral, every colour opaque black. Null for
// a negative count, a count that cannot be held, or no memory.
palette_t* palette_alloc(int numcolors, int numgroups);
void palette_ref(palette_t* palette);
// Frees the palette with its last reference.
void palette_deref(palette_t* palette);

int palette_get_num_colors(const palette_t* palette);
int palette_get_num_groups(const palette_t* palette);
// Adjusted entries including black and white.
int palette_get_max_index(const palette_t* palette);
int palette_get_black_entry(const palette_t* palette);
int palette_get_white_entry(const palette_t* palette);

// The setters change nothing for an index or group outside the palette; the
// getters give opaque black, or contrast 1, there.
void palette_entry_set_color(palette_t* palette, int index, std::uint32_t colour);
std::uint32_t palette_entry_get_color(const palette_t* palette, int index);
std::uint32_t palette_entry_get_adjusted_color(const palette_t* palette, int index);
void palette_entry_set_contrast(palette_t* palette, int index, float contrast);
float palette_entry_get_contrast(const palette_t* palette, int index);
void palette_group_set_brightness(palette_t* palette, int group, float brightness);
void palette_group_set_contrast(palette_t* palette, int group, float contrast);

// Raw colours (numcolors), adjusted colours and their 15-bit forms (max index).
const std::uint32_t* palette_entry_list_raw(const palette_t* palette);
const std::uint32_t* palette_entry_list_adjusted(const palette_t* palette);
const std::uint16_t* palette_entry_list_adjusted_rgb15(const palette_t* palette);

void palette_set_brightness(palette_t* palette, float brightness);
void palette_set_contrast(palette_t* palette, float contrast);
void palette_set_gamma(palette_t* palette, float gamma);

// Spreads the luminance of raw colours first..last over lum_min..lum_max,
// keeping their hue; a negative limit keeps the darkest (or brightest) found.
void palette_normalize_range(palette_t* palette, int first, int last, int lum_min, int lum_max);

// A user of the palette, holding a reference on it; every adjusted colour
// starts out changed. Null without a palette or memory.
palette_client* palette_client_alloc(palette_t* palette);
void palette_client_free(palette_client* client);
palette_t* palette_client_get_palette(const palette_client* client);
// The bits (bit i % 32 of word i / 32) and the index range of the adjusted
// colours changed since the last call, or null when none; the list stays
// valid until the next call.
const std::uint32_t* palette_client_get_dirty_list(palette_client* client, int* mindirty, int* maxdirty);
