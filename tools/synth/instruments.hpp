// The small instruments every sound is played on. Each adds itself to a buffer from
// `start` (seconds) on; the curves give a value over the instrument's own time.
#pragma once

#include "dsp.hpp"

#include <functional>
#include <initializer_list>
#include <utility>

namespace synth {

using Curve = std::function<double(double)>;  // a value over time (seconds since the start)

Curve constant(double value);

// Smooth random wandering in -1..1: random values every `step` seconds, eased between.
Curve wandering(Noise& noise, double length, double step);

// A path through (time, value) points, eased between them and held beyond the ends.
Curve through(std::initializer_list<std::pair<double, double>> points);

// A small struck bell: inharmonic partials, the higher ones dying sooner.
void add_bell(Buffer& b, double start, double f0, double amp, double decay);

// A thump: a sine that drops from f_high to f_low while it dies away.
void add_thump(Buffer& b, double start, double f_high, double f_low, double drop, double decay, double amp);

// Filtered noise shaped by an envelope; the filter's frequency may move.
void add_noise(Buffer& b, Noise& noise, double start, double length, Filter::Type type, double q,
               const Curve& frequency, const Curve& envelope, double amp);

// A harmonic tone (like a bowed, blown or buzzed instrument): harmonic k has level
// 1/k^slope, softened above `brightness` Hz; nothing is made above the Nyquist limit.
void add_tone(Buffer& b, double start, double length, double slope, const Curve& pitch,
              const Curve& brightness, const Curve& envelope, double amp);

// A plucked or struck resonance whose pitch slides: a sine from f_from to f_to over
// `slide` seconds, dying with time constant `decay`. Drops and bubbles are made of it.
void add_blip(Buffer& b, double start, double f_from, double f_to, double slide, double decay, double amp);

// A hall: the buffer with its echoes, dense and dying away over about `decay` seconds,
// `wet` of them mixed in. For sounds heard from across a large room.
void add_hall(Buffer& b, double decay, double wet);

}  // namespace synth
