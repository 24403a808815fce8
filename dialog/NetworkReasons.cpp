#include "dialog/NetworkReasons.h"

#include "dialog/InputRules.h"
#include "qr/Translation.h"

namespace tavlo {

// A control character is shown as its byte: a cell would not show it at all.
wxString ShownName(const std::string& ssid) {
    const bool text = tavlo::IsValidUtf8(ssid);
    wxString shown;
    size_t plain = 0;  // the start of the bytes not yet copied
    for (size_t i = 0; i < ssid.size(); ++i) {
        const auto value = static_cast<unsigned char>(ssid[i]);
        if (value >= 0x20 && value != 0x7F && (text || value < 0x80)) continue;
        shown += wxString::FromUTF8(ssid.data() + plain, i - plain);
        shown += wxString::Format("\\x%02X", value);
        plain = i + 1;
    }
    return shown + wxString::FromUTF8(ssid.data() + plain, ssid.size() - plain);
}

wxString ReasonUnusable(Unusable reason) {
    switch (reason) {
        case Unusable::None: break;
        case Unusable::Enterprise: return Tr(L"企业网络（802.1X）无法生成二维码");
        case Unusable::Owe: return Tr(L"OWE 网络没有密码，无法生成二维码");
        case Unusable::NameNotUtf8: return Tr(L"网络名称不是 UTF-8 文本");
        case Unusable::NameEdgeSpaces: return Tr(L"网络名称首尾有空格，无法生成二维码");
        case Unusable::NameControlCharacter: return Tr(L"网络名称含有控制字符，无法生成二维码");
        case Unusable::UnknownSecurity: return Tr(L"不支持此网络的加密方式");
    }
    return wxString();
}

wxString SystemDetail(const std::string& detail) { return wxString::FromUTF8(detail.data(), detail.size()); }

wxString ReasonNoPassword(const tavlo::SecretResult& secret, const wxString& password, size_t fieldLength) {
    using tavlo::SecretOutcome;
    switch (secret.outcome) {
        case SecretOutcome::Read: break;
        case SecretOutcome::Refused: return Tr(L"读取密码被拒绝");
        case SecretOutcome::NotStored: return Tr(L"密码没有保存在本机");
        case SecretOutcome::TimedOut: return Tr(L"读取密码超时");
        case SecretOutcome::NeedsAdmin: return Tr(L"读取密码需要管理员权限");
        case SecretOutcome::NoService: return Tr(L"本机没有无线网络服务");
        case SecretOutcome::Changed: return Tr(L"本机保存的网络已改变，请刷新");
        case SecretOutcome::Unreadable: return Tr(L"无法读取本机保存的网络设置");
        case SecretOutcome::Failed: return Tr(L"读取失败：") + SystemDetail(secret.detail);
    }
    // Cut to the field, or trimmed by it, the code would carry another password than the
    // network's: such a password is never put in the field at all.
    const size_t length = tavlo::CharacterCount(password);
    if (length > fieldLength)
        return wxString::Format(Tr(L"保存的密码有 %zu 个字符，超过了二维码密码的 %zu 个字符"), length, fieldLength);
    if (tavlo::TrimSpaces(password) != password) return Tr(L"保存的密码首尾有空格，密码栏无法保留");
    if (password.empty()) return Tr(L"此网络没有密码；密码栏仍需至少 8 个字符");
    // A 40-bit WEP key of 5 characters: a code of it would be right, but the field refuses it.
    if (length < tavlo::kMinPasswordLength)
        return wxString::Format(Tr(L"保存的密码只有 %zu 个字符；密码栏至少需要 %zu 个字符"), length,
                                tavlo::kMinPasswordLength);
    return wxString();
}

}  // namespace tavlo
