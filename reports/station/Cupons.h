#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

// The one statement over the fiscal coupons (ENCERRA) and their items (VENDPDV) the coupon reports
// share: a coupon meets only its own branch's items, a missing cancel mark counts as a sale, and
// every filter is a bound parameter.
namespace relatorios {

struct FiltroCupons
{
    QString empresaIni, empresaFim; // the branch range; both given
    QDate dataIni, dataFim;         // the coupons' closing day
    // Empty: every one.
    QString turno, vendedor, grupo, cliente, produto, maquina;
    // The hour window (the day of the first date from horaIni, the days between, the last day up to
    // horaFim), "hh:mm:ss"; empty: whole days.
    QString horaIni, horaFim;
    // The client filter on the coupon's client rather than the item's.
    bool clienteDoCupom = false;
};

struct ConsultaCupons
{
    QString sql;
    std::vector<std::pair<QString, db::Valor>> parametros;
};

enum class JuncaoCupons
{
    Itens,   // ENCERRA and its items: one row per item sold
    SoCupons // the coupons alone: one row per coupon
};

// SELECT `colunas` FROM ENCERRA [+ its items + PRODUTO (left)] +
// `juncoes` WHERE the filters [AND `condicoes`] ORDER BY `ordem`. The texts given are the reports'
// own constants, never typed input. The product filter reads the item; the client filter the item's
// client when the items are joined (unless `clienteDoCupom`), the coupon's otherwise.
ConsultaCupons FConsultaCupons(const FiltroCupons &filtro, JuncaoCupons juncao, const QString &colunas,
                               const QString &juncoes, const QString &condicoes, const QString &ordem);

inline db::Resultado FLeCupons(db::Conexao &conexao, const ConsultaCupons &c)
{
    return conexao.consultarComPresentes(c.sql, c.parametros);
}

} // namespace relatorios
