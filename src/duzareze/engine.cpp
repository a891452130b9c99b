/*
 * Runs directives by name against an engine that the host owns. The typed calls end in
 * duzarezeexecutenamed, which lowers the name's case and lets dispatch pick the handler; a failure
 * comes back as words in the reply. An engine passes through initing to inited, and until then the
 * handlers in the index are out of reach. The setters go through no directive and write straight
 * to the engine's record.
 */
#include "duzareze/engine.h"

#include <unordered_map>

#include "core/text/text.h"
#include "duzareze/directives/directive.h"
#include "duzareze/editing/tables.h"
#include "duzareze/input/queues.h"
#include "duzareze/input/timer.h"
#include "look/applied.h"

namespace orvin {
namespace {

using handler_index = std::unordered_map<std::string_view, directive_handler>;

// The keys are views of the directives' names, so the tables must last as long as the index, which
// dispatch keeps for good. For a name that appears twice, emplace keeps the first.
handler_index index_directives() {
  handler_index index;
  for (const directive_table table :
       {state_directives(), input_directives(), editing_directives(), formatting_directives(), position_directives(),
        view_directives(), document_directives()}) {
    for (const engine_directive& directive : table) index.emplace(directive.name.text(), directive.run);
  }
  return index;
}

directive_reply failure(error reason) {
  return {.error = error_text(reason)};
}

void initialise(tduzareze& core, bool dataonly) {
  // This replaces the whole record, so options, rules and colours set before "init" are lost; a
  // host calls the setters after it. The typing style comes next because it is made from the fresh
  // options.
  core = {.state = engine_state::initing};
  core.document.rules.dataonly = dataonly;
  duzarezeresetstyle(core);
  start_engine_timer(core);
  core.state = engine_state::inited;
}

directive_reply dispatch(tduzareze& core, std::string_view name, std::string_view argument) {
  const bool ready = duzarezeready(core);
  // Worked out anew for each directive, so that a handler adds and finds styles at the current
  // zoom.
  core.document.rules.zoom = ready && core.options.followzoom ? zoomunit() : 1;

  // The test of ready comes first, so the timer does not run on an engine that has not been
  // initialised.
  if (name == "timer") return ready && run_engine_timer(core) ? directive_reply{} : failure(error::task_failed);
  if (name == "getinited") return flag_reply(ready);
  if (core.state == engine_state::initing) return {.error = "Init busy"};
  if (name == "init" || name == "init.dataonly") {
    // A second "init" succeeds but keeps the document and its mode, whichever of the two names is
    // used.
    if (!ready) initialise(core, name != "init");
    return {};
  }
  if (!ready) return {.error = "Must init"};

  static const handler_index handlers = index_directives();
  const auto handler = handlers.find(name);
  return handler == handlers.end() ? failure(error::task_failed) : handler->second(core, argument);
}

}  // namespace

directive_reply duzarezeexecutenamed(tduzareze& core, std::string_view directive, byte_view argument) {
  result<directive_reply> reply = guard_memory(
      [&]() -> result<directive_reply> { return dispatch(core, lowertext(directive), text_of(argument)); });
  return reply ? *std::move(reply) : failure(reply.failure());
}

directive_reply duzarezeexecute(tduzareze& core, directive_name directive, byte_view argument) {
  return duzarezeexecutenamed(core, directive.text(), argument);
}

bool duzarezerun(tduzareze& core, directive_name directive, std::string_view argument) {
  return duzarezeexecute(core, directive, bytes_of(argument)).ok();
}

bool duzarezerun(tduzareze& core, directive_name directive, int argument) {
  return duzarezerun(core, directive, std::to_string(argument));
}

// A reply without text, such as failure() makes, counts as false; "2" or a word counts as true.
bool duzarezeflag(tduzareze& core, directive_name directive, byte_view argument) {
  const std::string answer = duzarezeexecute(core, directive, argument).text;
  return !answer.empty() && answer != "0";
}

bool duzarezeflagtext(tduzareze& core, directive_name directive, std::string_view argument) {
  return duzarezeflag(core, directive, bytes_of(argument));
}

int duzarezeint(tduzareze& core, directive_name directive, byte_view argument) {
  return parseint(duzarezeexecute(core, directive, argument).text);
}

int duzarezeinttext(tduzareze& core, directive_name directive, std::string_view argument) {
  return duzarezeint(core, directive, bytes_of(argument));
}

void set_readonly(tduzareze& core, bool on) {
  core.options.readonly = on;
}

void set_keep_wrap_style(tduzareze& core, bool on) {
  core.options.keepwrapstyle = on;
}

void set_hold(tduzareze& core, bool on) {
  core.options.hold = on;
}

void set_links(tduzareze& core, bool on) {
  core.options.linkson = on;
}

void set_format_level(tduzareze& core, format_level level) {
  core.options.formatlevel = level;
}

void set_font_rules(tduzareze& core, std::string_view fontoverride, int sizemode) {
  core.document.rules.fontoverride = fontoverride;
  core.document.rules.sizemode = sizemode;
  // Or the timer would notice the new rules only at its next regular look at the fonts.
  recheck_fonts(core);
}

// The typing style does not follow until duzarezeresetstyle runs. The first entry of a style table
// that is still empty does take these values.
void set_typing_defaults(tduzareze& core, const typing_defaults& defaults) {
  core.options.defname = defaults.name;
  core.options.defsize = defaults.size;
  core.options.defcolor = defaults.color;
}

void set_page_colors(tduzareze& core, colorvalue page, colorvalue view) {
  core.colors.pagecolor = page;
  core.colors.viewcolor = view;
}

void use_theme_color(tduzareze& core, colorvalue color) {
  core.colors.themecolors = true;
  core.colors.themecolor.fill(color);
}

// The reply is dropped, so a key sent before "init" is lost without a sign.
void duzarezekey(tduzareze& core, key_code key) {
  duzarezeexecute(core, "kstack", key_record(key));
}

void duzarezemouse(tduzareze& core, const pointer_report& pointer) {
  duzarezeexecute(core, "mstack", pointer_record(pointer));
}

}  // namespace orvin
