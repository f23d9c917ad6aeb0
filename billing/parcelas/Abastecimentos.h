#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

// The pump fills an invoice of fuel may take: the lines of "Seleciona Abastecimentos" and the
// fills the clerk ticks.
namespace faturamento {

// One chosen fill.
class TMvAbastecimento
{
public:
    TMvAbastecimento(const QDate &data, const QString &hora, const QString &codBico)
        : m_data(data), m_hora(hora), m_codBico(codBico)
    {
    }
    QDate FRetornaData() const { return m_data; }
    QString FRetornaHora() const { return m_hora; }
    QString FRetornaCodBico() const { return m_codBico; }

private:
    QDate m_data;
    QString m_hora, m_codBico;
};

// The chosen fills in list order; the caller owns it.
class TColMvAbastecimento
{
public:
    void adiciona(const TMvAbastecimento &a) { m_itens.push_back(a); }
    int count() const { return int(m_itens.size()); }
    const TMvAbastecimento &FRetornaItem(int indice) const { return m_itens.at(std::size_t(indice)); }

private:
    std::vector<TMvAbastecimento> m_itens;
};

// A fill as the picker lists it: the values beside the line's text.
struct LinhaAbastecimento
{
    QDate data;
    QString hora, codBico;
    Decimal litragem;
    // "15/03/2012 - 08:30:00 - 00012 - 40,000"
    QString texto() const;
};

// The fills not invoiced yet, in the order read: of the branch `empresa`, of every branch when empty.
std::vector<LinhaAbastecimento> FLinhasAbastecimento(db::Conexao &conexao, const QString &empresa = {});

// The ticked lines (by their index in `linhas`) as a new list, in list order.
std::unique_ptr<TColMvAbastecimento> FAbastecimentosMarcados(const std::vector<LinhaAbastecimento> &linhas,
                                                             const std::vector<bool> &marcados);

} // namespace faturamento
