// The query object of the ERP library: statements on the company database.
#include "core/db/Query.h"
#include "orders/netopenx/ErpIc.h"

namespace netopenx::ic {

namespace {

// Each statement runs on a db::Query of its own; only the parameters and the last result live here
// between calls. The rows are taken out of that query, so reading them needs no open statement.
class SorguIc final : public Sorgu {
public:
    explicit SorguIc(SirketIc& sirket) : sirket_(sirket) {}

    // Stored under db::paramKey(ad), so setting the same key again replaces the earlier value.
    void parametre(const QString& ad, const QVariant& deger) override { parametreler_[db::paramKey(ad)] = deger; }
    void parametreleriTemizle() override { parametreler_.clear(); }

    void ac(const QString& select) override {
        // satirlar_ is assigned only on success: when an error leaves korumali, the rows of the
        // previous ac() stay.
        satirlar_ = korumali([&] {
            db::Query q(sirket_.baglanti(), select);
            ata(q);
            q.open();
            return q.takeDataSet();
        });
        satirlar_.first();
    }

    qint64 calistir(const QString& sql) override {
        return korumali([&] {
            db::Query q(sirket_.baglanti(), sql);
            ata(q);
            return q.execute();
        });
    }

    bool eof() const override { return satirlar_.eof(); }
    void sonraki() override { satirlar_.next(); }
    int kayitSayisi() const override { return satirlar_.recordCount(); }

    QVariant alan(const QString& ad) const override {
        // Checked before the row test, so an unknown field name is not mistaken for a missing
        // value.
        if (!satirlar_.hasField(ad)) throw NetOpenXHatasi(QStringLiteral("%1 alanı bulunamadı.").arg(ad));
        if (satirlar_.isEmpty() || satirlar_.eof()) return {};
        return satirlar_.value(ad);
    }
    QString alanMetin(const QString& ad) const override {
        const QVariant v = alan(ad);
        return v.isNull() ? QString() : v.toString();
    }

private:
    // Binds all stored values, including those set for an earlier statement, unless
    // parametreleriTemizle() came between.
    void ata(db::Query& q) const {
        for (auto it = parametreler_.cbegin(); it != parametreler_.cend(); ++it) q.setParam(it.key(), it.value());
    }

    SirketIc& sirket_;
    db::ParamValues parametreler_;
    db::DataSet satirlar_;
};

}  // namespace

std::unique_ptr<Sorgu> sorguOlustur(SirketIc& sirket) { return std::make_unique<SorguIc>(sirket); }

}  // namespace netopenx::ic
