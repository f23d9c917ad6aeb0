#pragma once

#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"
#include "stock/ColecoesVenda.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Conexao;
}

// The serials of the imported quote items that need them, before the import goes on: the item
// list and the serial entry of one item. Only reads the database.
namespace estoque {

// The serial entry of one item: one serial per row, typed or picked in the reservation.
class ModeloInfSeries
{
public:
    // Asked for the serials still missing (the reservation dialog); nothing when cancelled.
    using Reserva = std::function<std::optional<QStringList>(int faltam)>;

    ModeloInfSeries(db::Conexao &conexao, shell::Sessao sessao, QString codProd, QString descricao,
                    const Decimal &quantidade, QString codPedido);

    // What the last calls said, in order; the dialog shows and empties them.
    std::vector<shell::Aviso> mensagens;

    // The given serials, one per row; one empty row when there are none.
    void inicia(const TColSerial &series);
    void defineReserva(Reserva reserva) { m_reserva = std::move(reserva); }

    const QStringList &linhas() const { return m_linhas; }
    void defineTexto(int linha, const QString &texto) { m_linhas[linha] = texto; }
    const QString &codProd() const { return m_codProd; }
    const QString &descricao() const { return m_descricao; }
    int quantidade() const { return m_quantidade; }
    int informadas() const;
    int cursor() const { return m_cursor; }

    // Enter on the row: a filled one is checked (and a row added while some are missing), an
    // empty one asks the reservation for the rest. The cursor says where to go.
    void enter(int linha);
    // An arrow away from an empty row is refused; true when the move may happen.
    bool podeSair(int linha);
    // "&OK": every row checked again and the count reached.
    bool confirma();
    std::unique_ptr<TColSerial> resultado() const;

private:
    bool validaSerie(int linha);
    bool disponivel(int linha);
    void aceitaReservados(int linha, const QStringList &series);

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    QString m_codProd, m_descricao, m_codPedido;
    int m_quantidade = 0;
    QStringList m_linhas;
    int m_cursor = 0;
    Reserva m_reserva;
};

// The items of the import with serial control, each with its own serial list.
class ModeloItensInfSeriais
{
public:
    struct Item
    {
        QString codProd;
        QString descricao;
        Decimal quantidade;
    };

    ModeloItensInfSeriais(db::Conexao &conexao, TComponentesKit &componentes, QString codPedido);

    const std::vector<Item> &itens() const { return m_itens; }
    const QString &codPedido() const { return m_codPedido; }
    // The item's serials in ascending order of their text.
    QStringList seriais(int item) const;
    // Replaces the item's serials with a confirmed entry (an empty one changes nothing).
    void anexa(int item, std::unique_ptr<TColSerial> series);
    // "&OK": the first item whose serials miss (its index, -1 when all pass) and the refusal that
    // names it.
    struct Conferencia
    {
        int item = -1;
        shell::Recusa recusa{};
    };
    Conferencia confere() const;
    // Confirmed: each component refers to its list and the lists go to the caller. Cancelled:
    // every reference cleared, nothing handed out.
    std::vector<std::unique_ptr<TColSerial>> conclui(bool confirmado);

private:
    db::Conexao &m_conexao;
    TComponentesKit &m_componentes;
    QString m_codPedido;
    QString m_mascara;
    std::vector<Item> m_itens;
    std::vector<std::unique_ptr<TColSerial>> m_series;
};

} // namespace estoque
