/*
 * Maps each read problem to a fixed Japanese phrase, and no problem to empty text; kOther leaves
 * the switch for the general phrase.
 */
#include "scan/problem_text.h"

namespace scan {

rt::Text ProblemText(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::kNone:
      return {};
    case ReadProblem::kAccessDenied:
      return u"読み取りが許可されていません";
    case ReadProblem::kVanished:
      return u"見つかりません";
    case ReadProblem::kNotAFolder:
      return u"フォルダーではありません";
    case ReadProblem::kNotAnswering:
      return u"ドライブが応答しません";
    case ReadProblem::kOther:
      break;
  }
  return u"読み取れませんでした";
}

}  // namespace scan
