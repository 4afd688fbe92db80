#include "advertising/rotation.hpp"

namespace orvanta {

RotationStep OnlineRotationStep(AdvertisingState& state) {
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

namespace {

// FNV-1a, 64 bits.
std::uint64_t Fingerprint(std::string_view content) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : content) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

void RefusedPages::Refuse(const std::string& page, std::string_view content) {
  fingerprints_[page] = Fingerprint(content);
}

bool RefusedPages::Refused(const std::string& page, std::string_view content) const {
  const auto found = fingerprints_.find(page);
  return found != fingerprints_.end() && found->second == Fingerprint(content);
}

}  // namespace orvanta
