#pragma once

#include "pdv/SugestoesPdv.h"

#include <QWidget>

#include <functional>

class QTableWidget;

namespace pdv {

// "Produtos Agregados": the companions of the product being keyed, on top of the order screen and never
// modal. A chosen one goes back through the callback.
class TFProdutosAgreg : public QWidget
{
public:
    using Escolha = std::function<void(QWidget *dono, const QString &codProd)>;

    TFProdutosAgreg(db::Conexao &conexao, QString codEmpresa, QWidget *parent = nullptr);
    ~TFProdutosAgreg() override;

    // PMostraSugestoes: shown with the product's companions, hidden without any; nothing changes while
    // the product is already listed and the window shown.
    void PMostraSugestoes(const QString &codProd, Escolha escolha, QWidget *dono);
    bool FProdutoNaLista(const QString &codProd) const;
    // Where the window opens while no place is kept: the bottom right of `area` (the order's item
    // grid), so that the order's header stays in sight.
    void PPosicaoPadrao(const QRect &area);
    // The keyboard goes to the list (the order screen's Ctrl+Down); Enter picks, Esc closes, both
    // hand it back.
    void PTomaTeclado();
    // The window-settings file (tests point it elsewhere).
    static QString &arquivoConfiguracao();

    QTableWidget *grdProdutos = nullptr;
    const std::vector<SugestaoProduto> &sugestoes() const { return m_sugestoes; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool FCarregaSugestoes();
    void escolhe();
    void devolveFoco();

    db::Conexao &m_conexao;
    QString m_codEmpresa, m_codProd, m_mascara;
    Escolha m_escolha;
    QWidget *m_dono = nullptr;
    std::vector<SugestaoProduto> m_sugestoes;
    bool m_posicaoGuardada = false;
};

} // namespace pdv
