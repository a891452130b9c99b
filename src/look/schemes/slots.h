#pragma once

#include <array>
#include <string_view>

#include "look/schemes.h"

namespace orvin {

struct slot_definition {
  schemeslot slot;
  colorvalue fallback = black_color;

  /// Where a look entry keeps the colour; null for the seeds.
  colorvalue tvirtualinfo::*field = nullptr;
};

/// The first so many slots are a scheme proper; the rest are the seeds.
inline constexpr std::size_t scheme_color_count = 20;

/// In ascending order, which is that of the texts.
inline constexpr std::array<slot_definition, 26> slot_definitions{{
    {schemeslot::frame, rgbcolor(15, 0, 0), &tvirtualinfo::frame},
    {schemeslot::frame2, rgbcolor(255, 0, 0), &tvirtualinfo::frame2},

    {schemeslot::standard_background, black_color, &tvirtualinfo::background},
    {schemeslot::standard_border, rgbcolor(21, 0, 0), &tvirtualinfo::border},
    {schemeslot::standard_highlight, black_color, &tvirtualinfo::highlight},
    {schemeslot::standard_hover, black_color, &tvirtualinfo::hover},
    {schemeslot::standard_text, black_color, &tvirtualinfo::text},
    {schemeslot::standard_text_highlight, black_color, &tvirtualinfo::text_highlight},
    {schemeslot::standard_text_disable, black_color, &tvirtualinfo::text_disable},
    {schemeslot::standard_disable, black_color, &tvirtualinfo::disable},
    {schemeslot::standard_disable_border, black_color, &tvirtualinfo::disable_border},

    {schemeslot::title_background, black_color, &tvirtualinfo::background},
    {schemeslot::title_border, black_color, &tvirtualinfo::border},
    {schemeslot::title_highlight, black_color, &tvirtualinfo::highlight},
    {schemeslot::title_hover, black_color, &tvirtualinfo::hover},
    {schemeslot::title_text, black_color, &tvirtualinfo::text},
    {schemeslot::title_text_highlight, black_color, &tvirtualinfo::text_highlight},
    {schemeslot::title_text_disable, black_color, &tvirtualinfo::text_disable},
    {schemeslot::title_disable, black_color, &tvirtualinfo::disable},
    {schemeslot::title_disable_border, black_color, &tvirtualinfo::disable_border},

    {schemeslot::seed_frame, white_color},
    {schemeslot::seed_title, white_color},
    {schemeslot::seed_standard, white_color},
    {schemeslot::seed_all_in_one, white_color},
    {schemeslot::seed_dark_light, white_color},
    {schemeslot::seed_light_dark, white_color},
}};

/// What every "col2" text begins with.
inline constexpr std::string_view col2_tag = "col2";

/// The colour that a "col2" text itself gives a slot.
std::optional<colorvalue> find_slot_color(std::string_view scheme, schemeslot slot);

/// The built-in scheme that "?default" stands for.
inline constexpr std::string_view default_builtin_scheme = "?Satin Pink 3";

}  // namespace orvin
