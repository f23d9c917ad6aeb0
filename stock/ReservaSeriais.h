#pragma once

#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// Choosing the serials in stock that go with one order item. Only reads the database; the caller
// records the reservation.
namespace estoque {

struct SerialDisponivel
{
    QString numSerie; // trimmed
    QDate dtMovimento;
};

// The serials of the product a sale of this order may take: the serial's current movement is an
// entry (FTipoMovEntrada), it is not blocked and its reservation, when any, is this order's (an
// empty reservation is none). Oldest first. With `numSerie`, only that serial.
std::vector<SerialDisponivel> FSeriaisDisponiveis(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &tipoPedido, const QString &codPedido,
                                                  const QString &codProd,
                                                  const std::optional<QString> &numSerie = std::nullopt);

// The reservation dialog's state, headless.
class ModeloReservaSeriais
{
public:
    enum class Modo
    {
        Manual,
        Automatico,
        Leitor
    };
    struct Linha
    {
        bool marcada = false;
        QString serie;
        QDate data;
    };
    enum class Leitura
    {
        Vazio,        // nothing typed
        Indisponivel, // the availability itself failed now
        NaoCadastrado,
        Repetido,
        Aceito,  // marked; a new empty row follows
        Completo // marked and the quantity reached
    };

    explicit ModeloReservaSeriais(db::Conexao &conexao) : m_conexao(conexao) {}

    // Checks the quantity, the product and its available serials (a refusal is shown, false);
    // then fills the rows, marking those already chosen, at most `quantidade` from the top.
    bool abre(const QString &codEmpresa, const QString &tipoPedido, const QString &codPedido,
              const QString &codProd, int quantidade, const QStringList &escolhidos);

    const std::vector<Linha> &linhas() const { return m_linhas; }
    QString produto() const { return m_codProd + QStringLiteral(" - ") + m_descricao; }
    const QString &codPedido() const { return m_codPedido; }
    int quantidade() const { return m_quantidade; }
    Modo modo() const { return m_modo; }
    int marcadas() const;

    // Every mode starts from an emptied grid: the reader with one empty row, the others refilled.
    void defineModo(Modo modo);
    // Marks the oldest serials up to the quantity.
    void processar();
    void desmarcar();
    // Space or a double click: unmarks, or marks while fewer than the quantity are marked.
    void alterna(int linha);
    // Reader mode, Enter on the row with the typed text.
    Leitura leitura(int linha, const QString &texto);
    // The marked serials in grid order; nothing when the order type needs them all and some miss.
    std::optional<QStringList> confirma();

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

private:
    void aviso(const QString &texto);
    bool carregaDisponiveis();
    void preenche();

    db::Conexao &m_conexao;
    QString m_codEmpresa, m_tipoPedido, m_codPedido, m_codProd, m_descricao;
    int m_quantidade = 0;
    QStringList m_escolhidos;
    Modo m_modo = Modo::Manual;
    std::vector<SerialDisponivel> m_disponiveis;
    std::vector<Linha> m_linhas;
};

} // namespace estoque
