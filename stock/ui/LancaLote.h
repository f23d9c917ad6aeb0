#pragma once

#include "stock/LancaLote.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace estoque {

// "Lançar lote": the lots of one item of the order/NF entry, through its context.
class TFLancaLote : public QDialog
{
    Q_OBJECT
public:
    TFLancaLote(db::Conexao &conexao, ContextoPedido &contexto, QWidget *parent = nullptr);

    // The caller's inputs before showing: mode letter, one "0" per decimal (empty: whole
    // numbers), "code - description" and the total to launch. The grid is built when shown.
    void prepara(const QString &modo, const QString &decimais, const QString &produto,
                 const QString &totalLancar);
    // Shown: the entry's lot table is rewritten only by a successful Ok.
    ModeloLancaLote &modelo() { return m_modelo; }
    bool pesquisaAberta() const;

    QLabel *LbProduto = nullptr, *SubTotal = nullptr, *TotalLancar = nullptr, *QtdeDisponivel = nullptr,
           *LbDica = nullptr;
    QTableWidget *GridLote = nullptr, *GridPesq = nullptr;
    QPushButton *BtOk = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostra();
    void recolhe();
    void vaiPara(const ModeloLancaLote::Passo &p);
    bool tecla(int k);
    void abrePesquisa();
    void escolhePesquisa();
    void fechaPesquisa();
    void mostraDisponivel();
    void mostraMensagens();
    void ok();

    ModeloLancaLote m_modelo;
    QStackedWidget *m_paginas = nullptr;
    std::vector<ModeloLancaLote::ItemPesquisa> m_pesquisa;
    int m_linhaPesquisa = 0;
};

} // namespace estoque
