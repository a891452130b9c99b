// Start-up and shut-down of the library.
#pragma once

namespace orvin {

/// Brings every program-wide table into a known state, reads both settings files and applies them to the look.
/// The host must be up. Runs once: a second call, or one after the halt, does nothing.
void startsystem();

/// Stops the tick, saves both settings files and releases what the start-up built. Runs once.
void haltsystem();

/// Whether "sys-<program>.app" lay in the settings folder at start-up: the program was installed by a store, which
/// owns its shortcuts.
bool appmode();

/// Forgets that the library was ever started, without saving anything. For tests.
void reset_startup();

}  // namespace orvin
