#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "station/CelulasProduto.h"
#include "station/ContratosCombustivel.h"

#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Contrato de Abastecimento": a client's contract with its plates, promotional prices and
// authorised products, and the consultation of the clients that use CTF or notes.
namespace posto {

class TGradeTexto;

class TFAutAbast : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFAutAbast(QWidget *parent = nullptr);

    QTabWidget *Listas = nullptr;
    TGradeTexto *GridPlacas = nullptr; // "Placa", "Veículo"
    TGradeTexto *GridProd = nullptr;   // "Código", "Produto", "Preço Prom.", "Qtd. Máxima", "Vlr. Máximo"
    TGradeTexto *GridProdLib = nullptr; // "Código", "Produto", "Qtd. Máxima", "Vlr. Máximo"
    QPushButton *BtCliEmiteCF = nullptr;
    QLabel *MostraCliente = nullptr; // the client's name
    // The weekday of pattern 2, "Domingo" to "Sábado" (DIASEMANAL = index + 1).
    QGroupBox *RGDiaSemanal = nullptr;
    QButtonGroup *DiasSemana = nullptr;
    QLabel *NotaDia31 = nullptr;
    QComboBox *MostraPrazo = nullptr; // the payment terms by description, beside the term's code

    // The cells' rules, as Enter or Ok runs them; false when refused (message shown).
    bool FormataGrid(int linha, int coluna);
    bool FormataGridProd(int linha, int coluna);
    bool FormataGridProdLib(int linha, int coluna);
    // The contract as the screen holds it.
    ContratoAbastecimento contratoNaTela() const;

protected:
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;
    void PPreencheGradePesquisa() override;
    QStringList FChavesNavegacao(QChar separador) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaF8(int &tecla) override;

private:
    // Pesquisa lists the contracts of a period asked first; false when it was cancelled or holds none.
    bool pedePeriodoDaPesquisa();
    std::vector<ContratoListado> m_listados;
    bool m_navegaListados = false; // a contract chosen from the list: Anterior and Próximo stay in it
    bool produtoDaCelula(TGradeTexto *grade, int linha, ListaProdutos lista);
    // Each payment pattern shows its own fields only.
    void mostraPadraoPagamento();
    void mostraComRotulo(QWidget *campo, bool visivel);
    void mostraDiaSemanal();
    QString cliente() const;
};

class TFConsClieEmiteCF : public QDialog
{
    Q_OBJECT
public:
    explicit TFConsClieEmiteCF(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodCliente = nullptr, *edtNomeCliente = nullptr;
    QCheckBox *CkCartaFrete = nullptr;
    QPushButton *BtConsultar = nullptr, *BtLimpar = nullptr, *BtSair = nullptr;
    QTableWidget *Grade = nullptr;

    void BtConsultarClick();
    void BtLimparClick();

private:
    db::Conexao &m_conexao;
};

} // namespace posto
