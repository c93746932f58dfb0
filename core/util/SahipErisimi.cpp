/*
 * Restricts a file or folder to its owner and, if asked, one group. On Windows the account and
 * group are resolved to SIDs, an access list is built from them and that list replaces the one on
 * the path; elsewhere the group is changed and the permission bits are set. The Windows reading
 * functions go through the same list builder, so what they show matches what would be applied. A
 * failed step ends in false or an empty result.
 */
#include "core/util/SahipErisimi.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
// clang-format off
#include <aclapi.h>
#include <sddl.h>
// clang-format on
#include <memory>
#include <vector>
#endif

namespace erisim {

#ifdef Q_OS_WIN
namespace {

// Windows' "Modify": read, write, run and delete, but not change the access list.
constexpr DWORD kDegistirme = FILE_GENERIC_READ | FILE_GENERIC_WRITE | FILE_GENERIC_EXECUTE | DELETE;

// Returns a copy of the SID, because the one in TOKEN_USER points into the local buffer and would
// dangle after the return. Empty means failure.
std::vector<BYTE> kullaniciSidBaytlari() {
    HANDLE jeton = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &jeton)) return {};
    DWORD boy = 0;
    // This first call is expected to fail; it serves to put the needed buffer size into boy.
    GetTokenInformation(jeton, TokenUser, nullptr, 0, &boy);
    std::vector<BYTE> tampon(boy);
    const bool ok = boy > 0 && GetTokenInformation(jeton, TokenUser, tampon.data(), boy, &boy);
    CloseHandle(jeton);
    if (!ok) return {};
    const PSID sid = reinterpret_cast<TOKEN_USER*>(tampon.data())->User.Sid;
    std::vector<BYTE> v(GetLengthSid(sid));
    if (!CopySid(DWORD(v.size()), v.data(), sid)) return {};
    return v;
}

std::vector<BYTE> grupSidBaytlari(const QString& grup) {
    DWORD sidBoyu = 0, alanBoyu = 0;
    SID_NAME_USE tur;
    const std::wstring ad = grup.toStdWString();
    // Asks for the sizes only. A name that cannot be resolved leaves sidBoyu at 0.
    LookupAccountNameW(nullptr, ad.c_str(), nullptr, &sidBoyu, nullptr, &alanBoyu, &tur);
    if (sidBoyu == 0) return {};
    std::vector<BYTE> sid(sidBoyu);
    std::vector<wchar_t> alan(alanBoyu + 1);
    if (!LookupAccountNameW(nullptr, ad.c_str(), sid.data(), &sidBoyu, alan.data(), &alanBoyu, &tur)) return {};
    // The lookup also finds users and computers. They are refused, so a user's name given as the
    // group grants nothing.
    if (tur != SidTypeGroup && tur != SidTypeAlias && tur != SidTypeWellKnownGroup) return {};
    return sid;
}

// SetEntriesInAclW allocates the list with LocalAlloc, so it has to go back through LocalFree.
struct AclSil {
    void operator()(ACL* a) const { LocalFree(a); }
};
using AclPtr = std::unique_ptr<ACL, AclSil>;

// The list for the owner and, when `grup` is not empty, the group; null when
// the user or the group cannot be found.
AclPtr listeKur(bool klasor, const QString& grup) {
    // The entries below point into this vector and into grupSid, so both must stay alive and
    // unresized until SetEntriesInAclW has copied the SIDs into the new list.
    std::vector<BYTE> kullanici = kullaniciSidBaytlari();
    if (kullanici.empty()) return nullptr;
    std::vector<BYTE> grupSid;
    if (!grup.isEmpty()) {
        grupSid = grupSidBaytlari(grup);
        if (grupSid.empty()) return nullptr;
    }
    const DWORD miras = klasor ? DWORD(SUB_CONTAINERS_AND_OBJECTS_INHERIT) : DWORD(NO_INHERITANCE);
    EXPLICIT_ACCESS_W girisler[2] = {};
    girisler[0].grfAccessPermissions = FILE_ALL_ACCESS;
    girisler[0].grfAccessMode = SET_ACCESS;
    girisler[0].grfInheritance = miras;
    girisler[0].Trustee.TrusteeForm = TRUSTEE_IS_SID;
    girisler[0].Trustee.TrusteeType = TRUSTEE_IS_USER;
    girisler[0].Trustee.ptstrName = reinterpret_cast<LPWSTR>(kullanici.data());
    if (!grupSid.empty()) {
        // Takes over the owner's mode and inheritance; just the rights and the trustee differ.
        girisler[1] = girisler[0];
        girisler[1].grfAccessPermissions = kDegistirme;
        girisler[1].Trustee.TrusteeType = TRUSTEE_IS_GROUP;
        girisler[1].Trustee.ptstrName = reinterpret_cast<LPWSTR>(grupSid.data());
    }
    ACL* acl = nullptr;
    // With no old list passed in, the result holds nothing but these entries.
    if (SetEntriesInAclW(grupSid.empty() ? 1 : 2, girisler, nullptr, &acl) != ERROR_SUCCESS) return nullptr;
    return AclPtr(acl);
}

QString sidMetni(PSID sid) {
    LPWSTR metin = nullptr;
    if (!ConvertSidToStringSidW(sid, &metin)) return {};
    const QString s = QString::fromWCharArray(metin);
    LocalFree(metin);
    return s;
}

}  // namespace

bool windowsGrubuVar(const QString& grup) { return !grup.isEmpty() && !grupSidBaytlari(grup).empty(); }

QString kullaniciSid() {
    std::vector<BYTE> s = kullaniciSidBaytlari();
    return s.empty() ? QString() : sidMetni(s.data());
}

QList<Giris> verilecekListe(bool klasor, const QString& grup) {
    QList<Giris> v;
    const AclPtr acl = listeKur(klasor, grup);
    if (!acl) return v;
    for (DWORD i = 0; i < acl->AceCount; ++i) {
        void* ham = nullptr;
        if (!GetAce(acl.get(), i, &ham)) return {};
        const auto* g = static_cast<const ACCESS_ALLOWED_ACE*>(ham);
        if (g->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) return {};
        // SidStart is merely the first word of a SID that runs on past the struct, so its address
        // is what counts as the SID.
        v.append({sidMetni(const_cast<DWORD*>(&g->SidStart)), quint32(g->Mask), quint8(g->Header.AceFlags)});
    }
    return v;
}
#endif

// Each platform uses one of the two group arguments and ignores the other: the name on Windows,
// the numeric id elsewhere.
bool yalnizSahibe(const QString& yol, bool klasor, long grupId, const QString& grup) {
#ifdef Q_OS_WIN
    Q_UNUSED(grupId);
    const AclPtr acl = listeKur(klasor, grup);
    // An unknown group fails here, before the path is touched, instead of leaving the owner alone
    // on the list.
    if (!acl) return false;
    const std::wstring ad = yol.toStdWString();
    // Protected: the entries of the folder above (Everyone, Users) no longer apply.
    return SetNamedSecurityInfoW(const_cast<LPWSTR>(ad.c_str()), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                 acl.get(), nullptr) == ERROR_SUCCESS;
#else
    Q_UNUSED(grup);
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // On a folder the execute bit is the right to enter it; without it the owner could not open
    // the files inside.
    if (klasor) p |= QFileDevice::ExeOwner;
    if (grupId >= 0) {
#ifdef Q_OS_UNIX
        // The user id -1 keeps the owner. The group must change before the group bits are set, or
        // the former group would briefly get the access; if the change fails, the mode stays as it
        // was.
        if (::chown(QFile::encodeName(yol).constData(), uid_t(-1), gid_t(grupId)) != 0) return false;
#endif
        p |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
        if (klasor) p |= QFileDevice::ExeGroup;
    }
    // Replaces the whole permission set, so bits not in p, such as those for others, are removed.
    return QFile::setPermissions(yol, p);
#endif
}

}  // namespace erisim
