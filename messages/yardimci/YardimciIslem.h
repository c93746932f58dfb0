#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

#include "core/db/DataSet.h"

namespace db {
class Connection;
}

// The data work and the pure rules of the small tools around the main
// window: requests, the search dictionary, the remote-support program and
// the chat address.
namespace yardimci {

// HarfleriSadelestir: İĞŞıÇÖÜ become IGSICOU; every other character stays.
QString HarfleriSadelestir(const QString& metin);

// "İstek Öneri": one request record for the customer, written by kayitId.
// An empty text writes nothing and answers false.
bool istekGonder(db::Connection& c, const QString& cariKodu, const QString& kayitId, const QString& mesaj);

// The search dictionary tb_robot (what the product search reads).
db::DataSet robotListesi(db::Connection& c);                             // by d_kelime
db::DataSet robotKelimesi(db::Connection& c, const QString& dogruKelime);  // the entry of a word
// Saves an entry: both words upper case and folded. inckeyno > 0 rewrites
// that entry; 0 rewrites the entry of the same correct word or adds one, in
// one write transaction (never a second entry of a word). An entry without
// both words is not saved (false).
bool robotKaydet(db::Connection& c, qint64 inckeyno, const QString& dogru, const QString& yanlis);
void robotSil(db::Connection& c, qint64 inckeyno);

// The remote-support program "tivyazilimCMXD.exe": in the program's own
// folder, else in an absolute folder of the system path (relative entries
// such as "." are skipped); empty when there is none. No setting names it.
extern const char* const kUzakDestekProgrami;
QString uzakDestekYolu(const QString& programKlasoru, const QStringList& yolKlasorleri);
QStringList sistemYolu();  // the folders of PATH
// Starts it detached in its folder; nothing is reported either way.
void uzakDestekBaslat();

// The chat address for the representative's mobile number: the messaging
// service's base (http or https only), the path "/send" and phone = "9" and
// the number's digits; the whole address cut to 299 characters. Invalid when
// the base is not http(s) or the number has no digits.
QUrl sohbetAdresi(const QString& taban, const QString& cepTelefonu);

}  // namespace yardimci
