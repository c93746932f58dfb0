// Owner-only files: the mode bits on Unix, the access list on Windows. Wine
// accepts an access list but keeps only the file's mode bits, so on Windows
// the list is checked as it is built, and the call on a real file must succeed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/util/SahipErisimi.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

QString dosyaYap(const QTemporaryDir& d, const QString& ad) {
    QFile f(d.filePath(ad));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("gizli");
    return f.fileName();
}

#ifdef Q_OS_WIN

TEST(SahipErisimi, TheListHoldsTheOwnerAloneWithFullControl) {
    const QString ben = erisim::kullaniciSid();
    ASSERT_TRUE(ben.startsWith(QLatin1String("S-1-5-"))) << ben.toStdString();
    const struct {
        bool klasor;
        quint8 bayraklar;  // a folder's entry passes to what is made inside it
    } durumlar[] = {{false, 0}, {true, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE}};
    for (const auto& d : durumlar) {
        const QList<erisim::Giris> l = erisim::verilecekListe(d.klasor);
        ASSERT_EQ(l.size(), 1) << d.klasor;
        EXPECT_EQ(l[0].sid, ben);
        EXPECT_EQ(l[0].izin, quint32(FILE_ALL_ACCESS));
        EXPECT_EQ(l[0].bayraklar, d.bayraklar);
    }
}

TEST(SahipErisimi, ANamedGroupMayChangeButNotGiveAccess) {
    // BUILTIN\Users, there on every Windows (and Wine).
    ASSERT_TRUE(erisim::windowsGrubuVar(QStringLiteral("Users")));
    const QList<erisim::Giris> l = erisim::verilecekListe(true, QStringLiteral("Users"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].sid, erisim::kullaniciSid());
    EXPECT_EQ(l[1].sid, QStringLiteral("S-1-5-32-545"));
    EXPECT_TRUE(l[1].izin & FILE_GENERIC_WRITE);
    EXPECT_TRUE(l[1].izin & DELETE);
    EXPECT_FALSE(l[1].izin & (WRITE_DAC | WRITE_OWNER));

    // The current user is an account, not a group.
    wchar_t ad[256];
    DWORD boy = 256;
    ASSERT_TRUE(GetUserNameW(ad, &boy));
    for (const QString& grup : {QStringLiteral("boyle-bir-grup-yok-7"), QString::fromWCharArray(ad)}) {
        EXPECT_FALSE(erisim::windowsGrubuVar(grup)) << grup.toStdString();
        EXPECT_TRUE(erisim::verilecekListe(false, grup).isEmpty()) << grup.toStdString();
    }
}

TEST(SahipErisimi, IsGivenToARealFileAndFolder) {
    QTemporaryDir d;
    const QString f = dosyaYap(d, QStringLiteral("a.key"));
    EXPECT_TRUE(erisim::yalnizSahibe(f, false));
    EXPECT_TRUE(erisim::yalnizSahibe(d.path(), true, 0, QStringLiteral("Users")));
    EXPECT_FALSE(erisim::yalnizSahibe(f, false, 0, QStringLiteral("boyle-bir-grup-yok-7")));
    EXPECT_FALSE(erisim::yalnizSahibe(d.filePath(QStringLiteral("yok/b.key")), false));
}

#else

TEST(SahipErisimi, ModeBitsForTheOwnerAndTheGroup) {
    using P = QFileDevice;
    const P::Permissions kSahipGrupDiger = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup |
                                           P::WriteGroup | P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    QTemporaryDir d;
    const QString f = dosyaYap(d, QStringLiteral("a.key"));
    ASSERT_TRUE(QFile::setPermissions(f, P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther));
    EXPECT_TRUE(erisim::yalnizSahibe(f, false));
    EXPECT_EQ(QFile::permissions(f) & kSahipGrupDiger, P::ReadOwner | P::WriteOwner);
    EXPECT_TRUE(erisim::yalnizSahibe(d.path(), true, long(getgid())));
    EXPECT_EQ(QFile::permissions(d.path()) & kSahipGrupDiger,
              P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup | P::ExeGroup);
    EXPECT_FALSE(erisim::yalnizSahibe(d.filePath(QStringLiteral("yok/b.key")), false));
}

#endif

}  // namespace
