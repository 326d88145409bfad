/*
 * Turns an error kind into a thrown exception: Raise builds an Error, whose constructor looks up
 * the description and keeps it twice, as UTF-16 for Description() and as UTF-8 for what().
 */
#include "runtime/error.h"

namespace rt {

Text Description(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::InvalidCall:
      return u"プロシージャの呼び出し、または引数が不正です。";
    case ErrorKind::Overflow:
      return u"オーバーフローしました。";
    case ErrorKind::OutOfMemory:
      return u"メモリが不足しています。";
    case ErrorKind::OutOfRange:
      return u"インデックスが有効範囲にありません。";
    case ErrorKind::DivisionByZero:
      return u"0 で除算しました。";
    case ErrorKind::TypeMismatch:
      return u"型が一致しません。";
    case ErrorKind::BadFileName:
      return u"ファイル名または番号が不正です。";
    case ErrorKind::FileNotFound:
      return u"ファイルが見つかりません。";
    case ErrorKind::FileExists:
      return u"既に同名のファイルが存在しています。";
    case ErrorKind::PermissionDenied:
      return u"書き込みできません。";
    case ErrorKind::PathFileAccess:
      return u"パス名が無効です。";
    case ErrorKind::PathNotFound:
      return u"パスが見つかりません。";
    case ErrorKind::ObjectNotSet:
      return u"オブジェクト変数または With ブロック変数が設定されていません。";
    case ErrorKind::ObjectRequired:
      return u"オブジェクトが必要です。";
    case ErrorKind::PropertyNotSupported:
      return u"オブジェクトは、このプロパティまたはメソッドをサポートしていません。";
    case ErrorKind::ApplicationDefined:
      return u"アプリケーション定義またはオブジェクト定義のエラーです。";
  }
  // Reached only by a number cast to ErrorKind that matches no enumerator.
  return u"アプリケーション定義またはオブジェクト定義のエラーです。";
}

// The rt:: is needed because inside the class the member Description() hides the free function.
Error::Error(ErrorKind kind) : Error(kind, rt::Description(kind)) {}

// The base class is initialized before the members, so Utf8 reads the text before it is moved into
// description_.
Error::Error(ErrorKind kind, Text description)
    : std::runtime_error(Utf8(description)), kind_(kind), description_(std::move(description)) {}

void Raise(ErrorKind kind) { throw Error(kind); }

}  // namespace rt
