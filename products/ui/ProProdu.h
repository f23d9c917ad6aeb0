#pragma once

#include "products/SelecaoProdutos.h"
#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Seleção de Produtos": products chosen by ranges and attributes, shown in a table (Tag 1) or
// printed as "LISTAGEM DE PRODUTOS" (Tag 0) with the columns configured for FPROPRODU.
namespace produtos {

class TFProProdu : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // tag 1: on screen; 0: printed.
    explicit TFProProdu(int tag, QWidget *parent = nullptr);

    int Tag = 0;
    QLineEdit *ProdutoInic = nullptr, *ProdutoFim = nullptr, *PrincFornec = nullptr, *TipoProd = nullptr;
    QComboBox *ListaTipo = nullptr, *MostraBloqueado = nullptr, *Desativados = nullptr;
    QLineEdit *Grupo = nullptr, *SubGrupo = nullptr, *CodFabric = nullptr, *UnidEnt = nullptr,
              *UnidSaida = nullptr;
    QLineEdit *Embalagem = nullptr, *CodLocal = nullptr, *CodClassFiscal = nullptr, *edtIni = nullptr,
              *edtFim = nullptr;
    QCheckBox *RbAlterado = nullptr;
    QButtonGroup *Ordem = nullptr, *OrdemRel = nullptr;
    QTableWidget *Resultado = nullptr;
    QPushButton *BtOk = nullptr, *BtConfig = nullptr, *BtLimpar = nullptr, *BtVoltar = nullptr;

    void BtOkClick();
    void BtConfigClick();
    void PCamposLimpa();
    // The field's check as Enter leaving it runs it; false (after the message) when refused.
    bool confere(QWidget *campo);
    FiltroSelecaoProdutos filtro() const;
    // The last listing (tests read it).
    const ListagemProdutos &listagem() const { return m_listagem; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;

private:
    QLineEdit *campo(const QString &rotulo, int largura, QLabel **descricao = nullptr);
    bool recusa(QLineEdit *campo, const QString &mensagem, QLabel *descricao = nullptr);
    void mostraResultado(bool mostra);
    shell::TListagemConfigurada &colunas();

    QGroupBox *m_selecao = nullptr;
    QGroupBox *m_grupoOrdemRel = nullptr;
    QWidget *m_ordem = nullptr;
    std::map<QWidget *, QLabel *> m_descricoes;
    std::map<QWidget *, std::function<bool()>> m_verificacoes;
    std::unique_ptr<shell::TListagemConfigurada> m_colunas;
    ListagemProdutos m_listagem;
    bool m_listando = false;
    bool m_configurou = false;
};

// The product form's "F7 - Seleção de Produtos" (tag 1) and "F6 - Listagem" (tag 0).
TFProProdu *abreSelecaoProdutos(int tag);

} // namespace produtos
