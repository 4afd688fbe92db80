/*
 * Runs one round of advertising as a state machine that keeps at most one request pending. The
 * window takes an action from Next, performs it and passes a request's outcome to Deliver, which
 * hands it to Handle for the current step_. The online path fetches the index twice, then each
 * page with its pictures, then the replacement files; every step ends in a new request or in
 * Finish. When no online page gets stored, the offline index decides the final phase. The pending
 * request waits in pending_ while other actions queue in actions_, and results go into the shared
 * AdvertisingState.
 */
#include "advertising/activation.hpp"

#include <algorithm>

#include "advertising/advertising_addresses.hpp"
#include "localization/lc_ini.hpp"
#include "text/text_lines.hpp"

namespace orvanta {

std::size_t SizeLimit(FetchPurpose purpose) {
  constexpr std::size_t kKiB = 1024;
  switch (purpose) {
    case FetchPurpose::Index:
    case FetchPurpose::ReplacementList:
      return 64 * kKiB;
    case FetchPurpose::Page:
      return 1024 * kKiB;
    case FetchPurpose::Picture:
    case FetchPurpose::ReplacementFile:
      return 4 * 1024 * kKiB;
  }
  return 0;
}

bool Succeeded(const FetchResult& result, FetchPurpose purpose) {
  // The limit is inclusive: an index of exactly 65536 bytes passes, one of 65537 does not.
  return result.status == 200 && result.body.size() <= SizeLimit(purpose);
}

Activation::Activation(ActivationInput input, AdvertisingState& state, AdvertisingFiles& files)
    : input_(std::move(input)),
      state_(state),
      files_(files),
      apresentacao_ativa_(input_.Apresentacao_Ativa) {
  state_.phase = AdvertisingPhase::Activating;
  StartActivation();
  // With an empty URL_Publicidade the index address is empty too, so this call already runs the
  // offline path and the activation is finished when the constructor returns.
  FailRequestsThatCannotBeMade();
}

ActivationAction Activation::Next() {
  // Queued actions go out before the pending request, so the splash advances for one page before
  // the next page is asked for.
  if (!actions_.empty()) {
    ActivationAction action = std::move(actions_.front());
    actions_.pop_front();
    return action;
  }
  if (pending_) return *pending_;
  return activation::Finished{state_.phase};
}

void Activation::Deliver(const FetchResult& result) {
  if (!pending_) return;
  const FetchPurpose purpose = pending_->purpose;
  // Cleared before Handle runs, because Handle may put the next request in pending_ and a later
  // reset would lose it.
  pending_.reset();
  Handle(Succeeded(result, purpose) ? result : FetchResult{});
  FailRequestsThatCannotBeMade();
}

void Activation::Expire() {
  // Set before Deliver, so that the requests following the failed one fail as well. Pages already
  // stored still count: with page 1 stored and page 2 pending, the activation ends Online at page
  // 1.
  expired_ = true;
  if (pending_) Deliver({});
}

// A request that cannot be made (an address that is not absolute http or https, or any request
// once the activation has run out of time) fails at once, without reaching the window.
void Activation::FailRequestsThatCannotBeMade() {
  // A loop, because handling one failure can make another request: three relative page addresses
  // in a row all fail here before the window is asked for anything.
  while (pending_ && (expired_ || !Requestable(pending_->address))) {
    pending_.reset();
    Handle({});
  }
}

void Activation::StartActivation() {
  step_ = Step::Index;
  index_answered_ = false;
  Request(
      Endereco_Indice(input_.URL_Publicidade, input_.Pagina_Publicidade, input_.Sufixo_Publicidade),
      FetchPurpose::Index);
}

void Activation::Request(std::string address, FetchPurpose purpose) {
  pending_ = activation::Fetch{std::move(address), purpose, SizeLimit(purpose)};
}

// `result` is a failure (status 0) unless the request succeeded.
void Activation::Handle(const FetchResult& result) {
  const bool ok = result.status == 200;
  switch (step_) {
    case Step::Index:
      if (!ok) {
        HTML_Publ_Off_Line_Indice();
        Finish();
        return;
      }
      index_answered_ = true;
      step_ = Step::OnlineIndex;
      // Asks for the same address again. Only this second answer is parsed as the index; the body
      // of the first is dropped.
      Request(Endereco_Indice(input_.URL_Publicidade, input_.Pagina_Publicidade,
                              input_.Sufixo_Publicidade),
              FetchPurpose::Index);
      return;
    case Step::OnlineIndex:
      HandleOnlineIndex(result);
      return;
    case Step::Page:
      if (!ok) {
        EndPage(false);
        return;
      }
      rewriting_.emplace(JoinLines(SplitLines(result.body)), page_);
      // Counted up front because NextPicture works backwards: a page with kMostPicturesPerPage + 3
      // pictures skips 3, a page at or under the limit skips none.
      pictures_to_skip_ = std::max(0, CountPictures(*rewriting_) - kMostPicturesPerPage);
      ContinuePage();
      return;
    case Step::Picture: {
      std::string local_name(kPlaceholderPicture);
      // The placeholder remains when the fetch failed, when the address had no known picture
      // extension (empty name) or when the file could not be written. Only a stored file enters
      // Lista_Buffer.
      if (ok && !picture_file_name_.empty() && files_.Write(picture_file_name_, result.body)) {
        state_.Lista_Buffer.BufferIncluir(picture_file_name_);
        local_name = picture_file_name_;
      }
      rewriting_->Replace(local_name);
      ContinuePage();
      return;
    }
    case Step::ReplacementList:
      if (!ok) {
        EndOnlineIndexing();
        return;
      }
      replacements_ = ReadReplacementList(result.body);
      replacement_ = 0;
      NextReplacement();
      return;
    case Step::ReplacementFile:
      // A failed fetch or write loses just this file; the list goes on with the next pair.
      if (ok) files_.Write(replacements_[replacement_].destination, result.body);
      ++replacement_;
      NextReplacement();
      return;
  }
}

void Activation::HandleOnlineIndex(const FetchResult& result) {
  if (result.status != 200) {
    if (restarts_ < kMaxRestarts) {
      ++restarts_;
      // Repeats both index requests. With kMaxRestarts at 3, the fourth failure of the second
      // request goes offline.
      StartActivation();
    } else {
      HTML_Publ_Off_Line_Indice();
      Finish();
    }
    return;
  }
  // Kept even when the parse below rejects it; Qtd_Publ_On_Line and Publ_Baixada then hold their
  // earlier values.
  state_.Indice_Online = SplitLines(result.body);
  index_ = ReadOnlineIndex(result.body);
  if (!index_) {
    HTML_Publ_Off_Line_Indice();
    Finish();
    return;
  }
  state_.Qtd_Publ_On_Line = static_cast<uint8_t>(index_->count);
  state_.Publ_Baixada.fill(false);
  // ReadOnlineIndex returns a count of 1 to 20, so the divisor is not zero. Seven pages give steps
  // of 14 and a remainder of 2, which EndPage adds after the last page to reach 100.
  progress_step_ = 100 / index_->count;
  progress_remainder_ = 100 % index_->count;
  page_ = 1;
  StartPage();
}

void Activation::StartPage() {
  step_ = Step::Page;
  Request(index_->page_addresses[static_cast<std::size_t>(page_ - 1)], FetchPurpose::Page);
}

void Activation::ContinuePage() {
  while (auto picture = rewriting_->NextPicture()) {
    // The rewriting runs from the end of the page: the pictures past the first ones of the
    // page come first.
    if (pictures_to_skip_ > 0) {
      // A skipped picture with a known extension has already taken its number in NextPicture, so
      // the names of the fetched ones continue after it.
      --pictures_to_skip_;
      rewriting_->Replace(kPlaceholderPicture);
      continue;
    }
    picture_file_name_ = std::move(picture->file_name);
    step_ = Step::Picture;
    Request(std::move(picture->address), FetchPurpose::Picture);
    return;
  }
  const std::string file_name = PageFileName(page_);
  const bool stored = files_.Write(file_name, JoinLines(SplitLines(rewriting_->Text())));
  if (stored) state_.Lista_Buffer.BufferIncluir(file_name);
  rewriting_.reset();
  EndPage(stored);
}

void Activation::EndPage(bool stored) {
  // A page that failed is recorded as well, still advances the splash and does not stop the pages
  // after it.
  state_.Publ_Baixada[static_cast<std::size_t>(page_)] = stored;
  if (SplashUp()) {
    actions_.push_back(activation::AdvanceSplash{progress_step_});
    if (page_ == index_->count && progress_remainder_ != 0) {
      actions_.push_back(activation::AdvanceSplash{progress_remainder_});
    }
  }
  if (page_ < index_->count) {
    ++page_;
    StartPage();
  } else {
    StartReplacement();
  }
}

void Activation::StartReplacement() {
  if (index_->replacement_address.empty()) {
    EndOnlineIndexing();
    return;
  }
  step_ = Step::ReplacementList;
  Request(index_->replacement_address, FetchPurpose::ReplacementList);
}

void Activation::NextReplacement() {
  // Pairs with a refused destination are passed over before the request, so nothing is fetched
  // that could not be kept.
  while (replacement_ < replacements_.size() &&
         !ReplacementDestination(replacements_[replacement_].destination)) {
    ++replacement_;
  }
  if (replacement_ == replacements_.size()) {
    EndOnlineIndexing();
    return;
  }
  step_ = Step::ReplacementFile;
  Request(replacements_[replacement_].address, FetchPurpose::ReplacementFile);
}

void Activation::EndOnlineIndexing() {
  // The lowest stored page starts the rotation: with page 1 failed and pages 2 and 3 stored,
  // Pos_Publ_On_Line becomes 2.
  for (int i = 1; i <= index_->count; ++i) {
    if (!state_.Publ_Baixada[static_cast<std::size_t>(i)]) continue;
    state_.Pos_Publ_On_Line = static_cast<uint8_t>(i);
    state_.phase = AdvertisingPhase::Online;
    if (SplashUp()) actions_.push_back(activation::CloseSplash{});
    Finish();
    return;
  }
  HTML_Publ_Off_Line_Indice();
  Finish();
}

// Each early return, and an index of 0 pages, leaves the phase at Activating, which Finish turns
// into Idle. A missing LC.INI still queues LanguageFileRead, with no lines.
void Activation::HTML_Publ_Off_Line_Indice() {
  const auto lc = files_.ReadLanguageFile();
  std::vector<std::string> lc_lines = lc ? SplitLines(*lc) : std::vector<std::string>{};
  const std::string language = lc_lines.empty() ? std::string() : lc_lines[0];
  actions_.push_back(activation::LanguageFileRead{std::move(lc_lines)});
  state_.Qtd_Publ_Off_Line = 0;
  if (!ValidLanguage(language)) return;
  const auto content = files_.ReadDataFile(OfflineIndexName(language));
  if (!content) return;
  state_.Indice_Offline = SplitLines(*content);
  const auto index = ReadOfflineIndex(*content);
  if (!index) return;
  state_.Qtd_Publ_Off_Line = static_cast<uint8_t>(index->count);
  state_.Pos_Publ_Off_Line = 1;
  if (index->count != 0) state_.phase = AdvertisingPhase::Offline;
}

// Ends the innermost activation, then each activation that started it again: each of them,
// having had its index answered, opens the language window when LC.INI was invalid; the first
// to end starts the splash's end timer when the splash is up and the rotation is not online.
void Activation::Finish() {
  if (index_answered_ && input_.LC_Invalido) actions_.push_back(activation::OpenLanguageWindow{});
  if (SplashUp() && state_.phase != AdvertisingPhase::Online) {
    actions_.push_back(activation::StartSplashEndTimer{});
  }
  apresentacao_ativa_ = false;
  // With LC_Invalido set and two restarts, three language window actions are queued in all, or two
  // when the last activation's first request failed.
  for (int restart = 0; restart < restarts_; ++restart) {
    if (input_.LC_Invalido) actions_.push_back(activation::OpenLanguageWindow{});
  }
  if (state_.phase == AdvertisingPhase::Activating) state_.phase = AdvertisingPhase::Idle;
  actions_.push_back(activation::Finished{state_.phase});
  pending_.reset();
  // Done() is true from here on although actions_ still holds entries, so the window gets the last
  // of them only by calling Next until Finished comes out.
  finished_ = true;
}

}  // namespace orvanta
