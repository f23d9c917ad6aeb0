#pragma once

#include "purchases/entrada/SeriesItem.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Troca Série": one serial typed for the item replaced by another, in the item's list (the database sees it
// when the item is saved). Enter moves and checks, Esc and "&Cancelar" leave without a change.
namespace compras {

class TFTrocaSerieEntProd : public QDialog
{
public:
    TFTrocaSerieEntProd(db::Conexao &conexao, ChaveEntrada chave, std::vector<SerieEntrada> &series,
                        const QString &codProd, const QString &descricao, int tamanhoSerial,
                        QWidget *pai = nullptr);
    // The dialog run modally; true when a serial was replaced.
    static bool FExecuta(QWidget *pai, db::Conexao &conexao, const ChaveEntrada &chave,
                         std::vector<SerieEntrada> &series, const QString &codProd, const QString &descricao,
                         int tamanhoSerial);

    QLineEdit *CodProd = nullptr, *MostraProduto = nullptr, *NumeroNf = nullptr, *SerieOrigem = nullptr,
              *SerieDestino = nullptr;
    QPushButton *BtOkItens = nullptr, *BtCancelarItens = nullptr;
    void BtOkItensClick();

private:
    bool origemExit();
    bool destinoExit();

    db::Conexao &m_cx;
    ChaveEntrada m_chave;
    std::vector<SerieEntrada> &m_series;
    QString m_codProd;
    int m_tamanho;
};

} // namespace compras
