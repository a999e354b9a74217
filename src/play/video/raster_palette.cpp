/*
 * Turns raw colours into adjusted ones and tells each client which of them changed. A setter
 * stores its value and then recomputes the entries it affects through palette_t::update, which
 * applies gamma, contrast and brightness, writes the 32-bit and 15-bit tables, and marks the entry
 * in every client's gathering list. A client collects its marks with
 * palette_client_get_dirty_list, which swaps its two lists. Palettes are counted: the allocator's
 * caller holds one reference and each client another.
 */
#include "play/video/raster_palette.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// One gathering of changes: a bit per adjusted colour and the range they span.
struct DirtyList {
    // Entry 37 is bit 5 of word 1.
    std::vector<std::uint32_t> bits;
    int min = 0;
    // A maximum below the minimum means that nothing is marked.
    int max = -1;

    void mark(int index) {
        bits[static_cast<std::size_t>(index) / 32] |= 1u << (index % 32);
        min = std::min(min, index);
        max = std::max(max, index);
    }
    // Wipes only the words the range touched, which is enough because mark widens the range with
    // each bit it sets. Setting min to count lets the first mark of any index lower it.
    void clear(int count) {
        if (min <= max) std::fill(bits.begin() + min / 32, bits.begin() + max / 32 + 1, 0u);
        min = count;
        max = -1;
    }
};

// Cuts off the fraction, so 254.9 gives 254. The limits are tested first because converting a
// float that does not fit the integer type is undefined.
std::uint8_t channel(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v);
}

// Keeps the top five bits of each channel, red highest: 0xFFFF8000 becomes 31 << 10 | 16 << 5 =
// 0x7E00.
std::uint16_t rgb15(std::uint32_t c) {
    return static_cast<std::uint16_t>(((c >> 19) & 0x1F) << 10 | ((c >> 11) & 0x1F) << 5 | ((c >> 3) & 0x1F));
}

}  // namespace

// One listener on a palette, linked into the palette's client list and holding a reference to it.
struct palette_client {
    palette_client* next = nullptr;
    palette_t* palette = nullptr;
    // One list gathers while the other, last handed out, stays as it was.
    DirtyList lists[2];
    int live = 0;
};

struct palette_t {
    int refcount = 1;
    int numcolors = 0;
    int numgroups = 0;
    float brightness = 0.0f;  // (argument - 1) x 256
    float contrast = 1.0f;
    float gamma = 1.0f;
    // Applied to each raw channel before contrast and brightness.
    std::uint8_t gamma_map[256];
    std::vector<std::uint32_t> raw;
    std::vector<float> entry_contrast;
    std::vector<float> group_bright;
    std::vector<float> group_contrast;
    // Group after group, numcolors entries each, then black and white. With 256 colours and 2
    // groups, colour 5 of group 1 is entry 261, black is 512 and white 513.
    std::vector<std::uint32_t> adjusted;
    std::vector<std::uint16_t> adjusted15;
    palette_client* clients = nullptr;

    int entries() const { return numcolors * numgroups; }

    // Recomputes one colour in one group, keeping its alpha. With no gamma change, a channel of
    // 100 at contrast 1.5 and brightness 1.25 gives (1.25 - 1) * 256 + 150 = 214. The indices are
    // not checked here; callers test them with has_colour and has_group or loop within the counts.
    void update(int group, int index) {
        const std::uint32_t c = raw[static_cast<std::size_t>(index)];
        const float offset = brightness + group_bright[static_cast<std::size_t>(group)];
        const float scale = entry_contrast[static_cast<std::size_t>(index)] *
                            group_contrast[static_cast<std::size_t>(group)] * contrast;
        const std::uint32_t r = channel(offset + scale * gamma_map[(c >> 16) & 0xFF]);
        const std::uint32_t g = channel(offset + scale * gamma_map[(c >> 8) & 0xFF]);
        const std::uint32_t b = channel(offset + scale * gamma_map[c & 0xFF]);
        const std::uint32_t adj = (c & 0xFF000000u) | r << 16 | g << 8 | b;
        const int at = group * numcolors + index;
        // An unchanged result leaves here, so clients are not told of a change that cannot be
        // seen.
        if (adjusted[static_cast<std::size_t>(at)] == adj) return;
        adjusted[static_cast<std::size_t>(at)] = adj;
        adjusted15[static_cast<std::size_t>(at)] = rgb15(adj);
        for (palette_client* cl = clients; cl; cl = cl->next) cl->lists[cl->live].mark(at);
    }
    void update_colour(int index) {
        for (int g = 0; g < numgroups; ++g) update(g, index);
    }
    void update_group(int group) {
        for (int i = 0; i < numcolors; ++i) update(group, i);
    }
    void update_all() {
        for (int g = 0; g < numgroups; ++g) update_group(g);
    }
    bool has_colour(int index) const { return index >= 0 && index < numcolors; }
    bool has_group(int group) const { return group >= 0 && group < numgroups; }
};

palette_t* palette_alloc(int numcolors, int numgroups) {
    if (numcolors < 0 || numgroups < 0) return nullptr;
    const std::int64_t entries = static_cast<std::int64_t>(numcolors) * numgroups;
    // The two extra entries must fit too, as palette_get_max_index returns the whole count as an
    // int.
    if (entries + 2 > INT32_MAX) return nullptr;
    palette_t* p = new (std::nothrow) palette_t;
    if (p == nullptr) return nullptr;
    try {
        p->numcolors = numcolors;
        p->numgroups = numgroups;
        // Each value maps to itself, which matches the starting gamma of 1.
        for (int i = 0; i < 256; ++i) p->gamma_map[i] = static_cast<std::uint8_t>(i);
        p->raw.assign(static_cast<std::size_t>(numcolors), kBlack);
        p->entry_contrast.assign(static_cast<std::size_t>(numcolors), 1.0f);
        p->group_bright.assign(static_cast<std::size_t>(numgroups), 0.0f);
        p->group_contrast.assign(static_cast<std::size_t>(numgroups), 1.0f);
        const std::size_t n = static_cast<std::size_t>(entries);
        p->adjusted.assign(n + 2, kBlack);
        p->adjusted15.assign(n + 2, 0);
        p->adjusted[n + 1] = kWhite;
        p->adjusted15[n + 1] = 0x7FFF;
    } catch (const std::bad_alloc&) {
        // The vectors may throw halfway; the destructor frees those already filled, and the caller
        // sees null as for any other failure.
        delete p;
        return nullptr;
    }
    return p;
}

void palette_ref(palette_t* palette) {
    if (palette) ++palette->refcount;
}

// A client's reference is dropped only after it is unlinked, so with balanced counts no palette is
// deleted while a client is still on its list.
void palette_deref(palette_t* palette) {
    if (palette && --palette->refcount == 0) delete palette;
}

int palette_get_num_colors(const palette_t* palette) {
    return palette->numcolors;
}
int palette_get_num_groups(const palette_t* palette) {
    return palette->numgroups;
}
int palette_get_max_index(const palette_t* palette) {
    return palette->entries() + 2;
}
int palette_get_black_entry(const palette_t* palette) {
    return palette->entries();
}
int palette_get_white_entry(const palette_t* palette) {
    return palette->entries() + 1;
}

void palette_entry_set_color(palette_t* palette, int index, std::uint32_t colour) {
    if (!palette->has_colour(index)) return;
    palette->raw[static_cast<std::size_t>(index)] = colour;
    palette->update_colour(index);
}

std::uint32_t palette_entry_get_color(const palette_t* palette, int index) {
    return palette->has_colour(index) ? palette->raw[static_cast<std::size_t>(index)] : kBlack;
}

std::uint32_t palette_entry_get_adjusted_color(const palette_t* palette, int index) {
    // The limit includes the black and white entries, which the raw colour getter does not reach.
    if (index < 0 || index >= palette_get_max_index(palette)) return kBlack;
    return palette->adjusted[static_cast<std::size_t>(index)];
}

void palette_entry_set_contrast(palette_t* palette, int index, float contrast) {
    if (!palette->has_colour(index)) return;
    palette->entry_contrast[static_cast<std::size_t>(index)] = contrast;
    palette->update_colour(index);
}

float palette_entry_get_contrast(const palette_t* palette, int index) {
    return palette->has_colour(index) ? palette->entry_contrast[static_cast<std::size_t>(index)] : 1.0f;
}

void palette_group_set_brightness(palette_t* palette, int group, float brightness) {
    if (!palette->has_group(group)) return;
    // Stored as an offset in channel units: 1.0 is neutral and 0.5 takes 128 off every channel.
    palette->group_bright[static_cast<std::size_t>(group)] = (brightness - 1.0f) * 256.0f;
    palette->update_group(group);
}

void palette_group_set_contrast(palette_t* palette, int group, float contrast) {
    if (!palette->has_group(group)) return;
    palette->group_contrast[static_cast<std::size_t>(group)] = contrast;
    palette->update_group(group);
}

const std::uint32_t* palette_entry_list_raw(const palette_t* palette) {
    return palette->raw.data();
}
const std::uint32_t* palette_entry_list_adjusted(const palette_t* palette) {
    return palette->adjusted.data();
}
const std::uint16_t* palette_entry_list_adjusted_rgb15(const palette_t* palette) {
    return palette->adjusted15.data();
}

void palette_set_brightness(palette_t* palette, float brightness) {
    palette->brightness = (brightness - 1.0f) * 256.0f;
    palette->update_all();
}

void palette_set_contrast(palette_t* palette, float contrast) {
    palette->contrast = contrast;
    palette->update_all();
}

// Rebuilds the whole map before any colour is recomputed. Gamma 2 lifts the middle: 64 becomes 255
// * sqrt(64 / 255), cut to 127, while 0 and 255 stay put.
void palette_set_gamma(palette_t* palette, float gamma) {
    palette->gamma = gamma;
    const double power = 1.0 / gamma;
    for (int i = 0; i < 256; ++i) {
        const double v = 255.0 * std::pow(i / 255.0, power);
        palette->gamma_map[i] = channel(static_cast<float>(std::min(v, 255.0)));
    }
    palette->update_all();
}

// Rewrites the raw colours first..last so that their luminance spreads over lum_min..lum_max,
// keeping the colour differences. A negative limit stands for the range's own darkest or brightest
// value. The range is cut to the palette, and nothing happens if none of it is left.
void palette_normalize_range(palette_t* palette, int first, int last, int lum_min, int lum_max) {
    first = std::max(first, 0);
    last = std::min(last, palette->numcolors - 1);
    if (first > last) return;

    // Luminance in thousandths of a unit.
    auto luma = [](std::uint32_t c) -> std::int64_t {
        return 299 * static_cast<std::int64_t>((c >> 16) & 0xFF) +
               587 * static_cast<std::int64_t>((c >> 8) & 0xFF) + 114 * static_cast<std::int64_t>(c & 0xFF);
    };
    std::int64_t lmin = INT64_MAX;
    std::int64_t lmax = INT64_MIN;
    // A separate pass, because the loop below overwrites the raw colours these limits are measured
    // from.
    for (int i = first; i <= last; ++i) {
        const std::int64_t l = luma(palette->raw[static_cast<std::size_t>(i)]);
        lmin = std::min(lmin, l);
        lmax = std::max(lmax, l);
    }
    // Adding 500 rounds to the nearest unit: pure red has 299 * 255 = 76245 thousandths, which
    // gives 76.
    const std::int64_t ymin = lum_min < 0 ? (lmin + 500) / 1000 : lum_min;
    const std::int64_t ymax = lum_max < 0 ? (lmax + 500) / 1000 : lum_max;
    // The spread's + 1 would lift the brightest colour one above the top.
    const std::int64_t ylow = std::min(ymin, ymax);
    const std::int64_t yhigh = std::max(ymin, ymax);

    for (int i = first; i <= last; ++i) {
        const std::uint32_t c = palette->raw[static_cast<std::size_t>(i)];
        const std::int64_t l = luma(c);
        // Colour differences, in thousandths.
        const std::int64_t u = 492 * (1000 * static_cast<std::int64_t>(c & 0xFF) - l) / 1000;
        const std::int64_t v = 877 * (1000 * static_cast<std::int64_t>((c >> 16) & 0xFF) - l) / 1000;
        std::int64_t y = ymin;
        // Skipped when all colours are equally bright, where the division would be by zero; they
        // then all take ymin.
        if (lmax != lmin) y += (l - lmin) * (ymax - ymin + 1) / (lmax - lmin);
        y = std::clamp(y, ylow, yhigh);
        auto clamp8 = [](std::int64_t x) {
            return static_cast<std::uint32_t>(std::clamp<std::int64_t>(x, 0, 255));
        };
        // The divisions cut off fractions, so a colour may come back slightly changed: pure red
        // alone in the range, with both limits negative, has y 76 and v 156768, and its red
        // becomes 76 + 178 = 254.
        const std::uint32_t r = clamp8(y + 1140 * v / 1000000);
        const std::uint32_t g = clamp8(y - (395 * u + 581 * v) / 1000000);
        const std::uint32_t b = clamp8(y + 2032 * u / 1000000);
        // Alpha becomes opaque whatever it was, so a colour with another alpha is rewritten even
        // if its channels match.
        const std::uint32_t nc = 0xFF000000u | r << 16 | g << 8 | b;
        if (nc == c) continue;
        palette->raw[static_cast<std::size_t>(i)] = nc;
        palette->update_colour(i);
    }
}

// A new client starts with every colour marked, so its first request returns the whole palette. It
// joins the palette's list only once nothing more can fail, which lets the error path simply
// delete it.
palette_client* palette_client_alloc(palette_t* palette) {
    if (palette == nullptr) return nullptr;
    palette_client* client = new (std::nothrow) palette_client;
    if (client == nullptr) return nullptr;
    const int count = palette->entries();
    try {
        for (DirtyList& list : client->lists)
            list.bits.assign((static_cast<std::size_t>(count) + 31) / 32, 0u);
    } catch (const std::bad_alloc&) {
        delete client;
        return nullptr;
    }
    client->lists[1].clear(count);
    DirtyList& first = client->lists[0];
    first.clear(count);
    for (int i = 0; i < count; ++i) first.mark(i);
    client->palette = palette;
    palette_ref(palette);
    client->next = palette->clients;
    palette->clients = client;
    return client;
}

void palette_client_free(palette_client* client) {
    if (client == nullptr) return;
    palette_t* palette = client->palette;
    // Walks the links rather than the clients, so removing the first one needs no special case.
    for (palette_client** at = &palette->clients; *at; at = &(*at)->next) {
        if (*at == client) {
            *at = client->next;
            break;
        }
    }
    delete client;
    // Comes last, since it may delete the palette whose list was just edited.
    palette_deref(palette);
}

palette_t* palette_client_get_palette(const palette_client* client) {
    return client->palette;
}

// Returns the gathered bits and starts a new gathering in the other list. The pointer holds until
// the next call that returns a list, which clears the one given before, or until the client is
// freed. With no changes the result is null, the lists do not swap and mindirty and maxdirty are
// left unset.
const std::uint32_t* palette_client_get_dirty_list(palette_client* client, int* mindirty, int* maxdirty) {
    DirtyList& gathered = client->lists[client->live];
    if (gathered.max < gathered.min) return nullptr;
    if (mindirty) *mindirty = gathered.min;
    if (maxdirty) *maxdirty = gathered.max;
    client->live ^= 1;
    client->lists[client->live].clear(client->palette->entries());
    return gathered.bits.data();
}
