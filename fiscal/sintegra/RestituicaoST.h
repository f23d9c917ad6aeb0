#pragma once

#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace db {
class Conexao;
}

// The substitution-tax refund records: the stock before the period of a product sold without its own
// substitution tax (88STES) and the purchase items that back it and those of the period (88STITNF).
namespace sintegra {

// Appends one 88STITNF row as given.
void PAdicionaTipo88STITNF(TDMSintegra &dm, const Registro88stitnf &linha);

// The refund gathering of one run: the setting and the products already done.
class RestituicaoST
{
public:
    // `segmentos`: PARALIV.SegmentosRestituicao when the column exists (read by FSegmentosRestituicao).
    RestituicaoST(db::Conexao &conexao, const shell::Sessao &sessao, TDMSintegra &dm, bool ativa,
                  const QString &segmentos);

    // One output item: acts for a product under tax substitution sold without substitution tax of
    // its own to a client of a refund segment, once per product and run.
    void PVerificaRestituicaoST(const QString &segmento, const QString &codProd, const QString &item,
                                const QString &substrib, const Decimal &vlrICMSST);
    // The period's purchase items of the product as 88STITNF rows.
    void PNotasEntradaPeriodoST(const QString &codProd, const QString &item, const QDate &dataFinal,
                                const QDate &dataInicial);

    // A client's segment passes when it is one of the codes of the setting (separated by commas,
    // semicolons or blanks); a blank setting lets every segment pass.
    bool FSegmentoRestituicao(const QString &segmento) const;

private:
    db::Conexao &m_conexao;
    const shell::Sessao &m_sessao;
    TDMSintegra &m_dm;
    bool m_ativa;
    QStringList m_segmentos;
    // Products done in this run, whether or not they got their 88STES row.
    QSet<QString> m_feitos;
};

// PARALIV.SegmentosRestituicao, blank when the table or the column is missing.
QString FSegmentosRestituicao(db::Conexao &conexao);

} // namespace sintegra
