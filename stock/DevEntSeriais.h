#pragma once

#include "shell/nucleo/Recusa.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The serials, each with an optional guarantee date, of an item coming back into stock: a sale
// return (each serial must have left with the returned order) or another entry (any text).
namespace estoque {

struct SerialGarantia
{
    QString serial;
    QString garantia; // "dd/mm/yyyy" or empty
};

class ModeloDevEntSeriais
{
public:
    // `anoBase`: the session's century pivot of the typed warranty dates.
    ModeloDevEntSeriais(db::Conexao &conexao, int anoBase) : m_conexao(conexao), m_anoBase(anoBase) {}

    // Checks the quantity and the product (a refusal is shown, false), then one row per given
    // serial and empty rows up to the quantity.
    bool abre(const std::vector<SerialGarantia> &dados, const QString &codEmpresa, const QString &codPedido,
              const QString &codProd, const QString &tipo, int quantidade, const QString &codPedidoDevol);

    bool devolucao() const { return m_tipo == QLatin1String("D"); }
    QString titulo() const;
    QString produto() const { return m_codProd + QStringLiteral(" - ") + m_descricao; }
    const QString &codPedido() const { return m_codPedido; }
    int quantidade() const { return m_quantidade; }

    std::vector<SerialGarantia> &linhas() { return m_linhas; }
    // An empty date passes; else it is completed and rewritten "dd/mm/yyyy", or refused.
    bool validaData(int linha);
    // Removes the row (the only one is emptied); the row the cursor goes to.
    int excluiLinha(int linha);
    // "&Ok": the row refused (repeated, bad date, not in the returned order), or nothing.
    std::optional<int> confere();
    // The column of the last refusal: 0 the serial, 1 the date.
    int colunaRecusada() const { return m_colunaRecusada; }
    // The filled rows, top to bottom.
    std::vector<SerialGarantia> resultado() const;

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

private:
    void aviso(const QString &texto);
    db::Conexao &m_conexao;
    int m_anoBase = 0;
    QString m_codEmpresa, m_codPedido, m_codProd, m_descricao, m_tipo, m_codPedidoDevol;
    int m_quantidade = 0;
    int m_colunaRecusada = 0;
    std::vector<SerialGarantia> m_linhas;
};

} // namespace estoque
