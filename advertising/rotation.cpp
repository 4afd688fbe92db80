/*
 * Advances the page positions in the shared AdvertisingState by one step per call and remembers
 * refused page files; showing pages and running timers stay with the caller.
 */
#include "advertising/rotation.hpp"

namespace orvanta {

RotationStep OnlineRotationStep(AdvertisingState& state) {
  // With 3 pages, positions 1, 2 and 3 are tried and 4 wraps to 1.
  if (state.Pos_Publ_On_Line > state.Qtd_Publ_On_Line) {
    state.Pos_Publ_On_Line = 1;
    return {};
  }
  RotationStep step;
  const uint8_t position = state.Pos_Publ_On_Line;
  if (position < state.Publ_Baixada.size() && state.Publ_Baixada[position]) {
    step = {RotationStep::Kind::Show, PageFileName(position)};
  }
  ++state.Pos_Publ_On_Line;
  return step;
}

RotationStep OfflineRotationStep(AdvertisingState& state) {
  if (state.Pos_Publ_Off_Line > state.Qtd_Publ_Off_Line) {
    state.phase = AdvertisingPhase::Activating;
    return {RotationStep::Kind::Activate, {}};
  }
  const uint8_t position = state.Pos_Publ_Off_Line;
  ++state.Pos_Publ_Off_Line;
  const std::string page =
      position < state.Indice_Offline.size() ? state.Indice_Offline[position] : std::string();
  return {RotationStep::Kind::Show, page};
}

std::optional<PageVersion> VersionOf(const std::filesystem::path& file) {
  std::error_code error;
  PageVersion version;
  // The error_code overloads keep a vanished file from throwing.
  version.size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  version.written = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return version;
}

void RefusedPages::Refuse(const std::string& page, const PageVersion& version) {
  // Overwrites any earlier refusal, so each page keeps one version.
  versions_[page] = version;
}

bool RefusedPages::Refused(const std::string& page, const PageVersion& version) const {
  const auto found = versions_.find(page);
  return found != versions_.end() && found->second == version;
}

}  // namespace orvanta
