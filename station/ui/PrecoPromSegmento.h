#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

class QLabel;

// "Preços Promocionais por Segmento de Mercado": a segment's fuel prices, kept as one list.
namespace posto {

class TGradeTexto;

class TFPrecoPromSegm : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFPrecoPromSegm(QWidget *parent = nullptr);

    TGradeTexto *GridProd = nullptr; // "Código", "Produto", "Preço Prom."
    QLabel *MostraSegmento = nullptr;

    // A cell's rule, as Enter or Ok runs it; false when refused (message shown).
    bool FormataGrid(int linha, int coluna);

protected:
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    void PPreencheGradePesquisa() override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    QString segmento() const;
    void vizinho(int passo);
};

} // namespace posto
