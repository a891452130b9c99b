// Directives that read and write documents, and walk their history.
#include <utility>

#include "duzareze/directives/directive.h"
#include "duzareze/formats/loading.h"
#include "duzareze/formats/saving.h"
#include "duzareze/undo/history.h"

namespace orvin {
namespace {

directive_reply written_reply(result<tstr8> written) {
  directive_reply reply = outcome_reply(written.outcome());
  reply.output = std::move(written).value_or({});
  return reply;
}

template <kwp_fonts Fonts>
directive_reply ioget(tduzareze& core, std::string_view request) {
  return written_reply(save_document(core, request, Fonts));
}

directive_reply ioget_alt(tduzareze& core, std::string_view request) {
  return written_reply(save_pending_items(core, request));
}

directive_reply ioset(tduzareze& core, std::string_view bytes) {
  const result<stored_document> stored = read_document(bytes_of(bytes), core.options.formatlevel);
  if (stored) replace_document(core, *stored);
  return outcome_reply(stored.outcome());
}

template <undo_mode Mode>
directive_reply ioins(tduzareze& core, std::string_view bytes) {
  const result<stored_document> stored = read_document(bytes_of(bytes), core.options.formatlevel);
  if (stored) insert_document(core, *stored, Mode);
  return outcome_reply(stored.outcome());
}

directive_reply undoon(tduzareze& core, std::string_view limit) {
  core.undo.turn_on(limit.empty() ? core.undo.undolimit() : parseint(limit));
  return {};
}

void undooff(tduzareze& core) {
  duzarezeundoclear(core);
  core.undo.turn_off();
}

constexpr engine_directive document_table[] = {
    {"ioget", ioget<kwp_fonts::named>},
    {"ioget2", ioget<kwp_fonts::embedded>},
    {"ioget.alt", ioget_alt},
    {"ioset", ioset},
    {"ioins", ioins<undo_mode::recorded>},
    {"ioins.noundo", ioins<undo_mode::unrecorded>},

    {"undoon", undoon},
    {"m.on", undoon},
    {"undooff", does<undooff>},
    {"m.off", does<undooff>},
    {"undoclear", does<duzarezeundoclear>},
    {"m.clear", does<duzarezeundoclear>},
    {"canundo", tells_flag<can_undo>},
    {"m.canundo", tells_flag<can_undo>},
    {"undo", tells_flag<duzarezeundo>},
    {"m.undo", tells_flag<duzarezeundo>},
    {"canredo", tells_flag<can_redo>},
    {"m.canredo", tells_flag<can_redo>},
    {"redo", tells_flag<duzarezeredo>},
    {"m.redo", tells_flag<duzarezeredo>},
};

}  // namespace

directive_table document_directives() {
  return document_table;
}

}  // namespace orvin
