#pragma once

#include "billing/faturamento/ModeloFatura.h"

#include "shell/ui/FrmBasico.h"

#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace faturamento {

class TFDigEmNf;
class PagamentosTela;

// "Emissão Nota Fiscal": the invoicing of the entry's current order. The form binds the model
// (billing/faturamento/ModeloFatura.h): every value and rule is the model's; the form shows, asks and
// moves the focus. OK hands the model to the invoicing transaction (`executaFaturamento`).
class TFFatura : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    TFFatura(TFDigEmNf &digEmNf, db::Conexao &conexao, QWidget *parent = nullptr);
    ~TFFatura() override;

    // FormCreate: false when the opening item pass refused (the form is then not shown).
    bool abre();
    ModeloFatura &modelo() const { return *m_f; }

    // The invoicing transaction OK runs once the model's checks pass; none: OK only checks.
    static std::function<IExecutaFaturamento *()> &executaFaturamento();
    // The user's level on the form, for the print default (the menu's by default).
    static std::function<QString(QWidget *)> &nivelAcesso();
    // "&Faturar" and option "L" of the entry open the one invoicing form on its order.
    static void instala();
    static TFFatura *aberto();

    // Page "Faturamento"
    QTabWidget *PageControl1 = nullptr;
    QLineEdit *NumOrdem = nullptr, *Dt_Emissao = nullptr, *NumNotaFiscal = nullptr, *CodDocto = nullptr;
    QLabel *Label3 = nullptr, *Label5 = nullptr, *Label13 = nullptr;
    QRadioButton *rgUnica = nullptr, *rgSerieD = nullptr;
    QGroupBox *rgTipoNota = nullptr;
    QCheckBox *CheckImprimir = nullptr;
    QLineEdit *DescontoPerc = nullptr, *DescontoVlr = nullptr;
    QGroupBox *ContasRec = nullptr;
    QLineEdit *DescRec = nullptr;
    QComboBox *CbxCarteira = nullptr, *CBxBanco = nullptr;
    QComboBox *MostraContaCxa = nullptr, *MostraConvenio = nullptr;
    QComboBox *TipoFrete = nullptr;
    QComboBox *MostraEstado = nullptr; // "UF de Embarque"
    QLineEdit *Frete = nullptr, *TipoFreteAutonomo = nullptr;
    QGroupBox *gbImpostos = nullptr;
    QLineEdit *BaseIcm = nullptr, *ValorIcm = nullptr, *ValorIpi = nullptr, *BaseCalcSubsTrib = nullptr;
    QLineEdit *IcmsSubsTrib = nullptr, *VlrNota = nullptr;
    QLineEdit *OutrasDespesas = nullptr, *IPIImport = nullptr, *Seguro = nullptr, *ImpostoImport = nullptr;
    QLineEdit *edVlrIcmsRed = nullptr, *edINSS = nullptr;
    QLineEdit *DataEntrega = nullptr, *HoraEntrega = nullptr, *DataSaida = nullptr, *HoraSaida = nullptr;
    QLineEdit *ValorNotaFiscal = nullptr, *ContaCxa = nullptr, *ObsLivroFiscal = nullptr;
    QCheckBox *GerarLivroCaixa = nullptr;
    QLineEdit *VlrDinheiro = nullptr, *VlrCheque = nullptr, *VlrConvenio = nullptr, *Codigo = nullptr;
    QLineEdit *NotaComplemento = nullptr, *NoCopias = nullptr;
    QTabWidget *PageComentarios = nullptr;
    QPlainTextEdit *Anotacoes = nullptr;
    // Other pages
    QLineEdit *QtdVolumes = nullptr, *Especie = nullptr, *PesoBruto = nullptr, *PesoLiq = nullptr;
    QLineEdit *MarcaVolume = nullptr, *NumeracaoVolume = nullptr, *NumeroLacre = nullptr;
    QLineEdit *CodTranspt = nullptr, *Placa = nullptr, *UFVeiculo = nullptr, *LocalEmbarque = nullptr;
    QPlainTextEdit *Observacao = nullptr, *DadosAdic = nullptr;
    std::array<QLabel *, 9> LCampoLivreNf{};
    std::array<QLineEdit *, 9> ECampoLivre{};
    QTableWidget *GridMensagemTrib = nullptr;
    // Bottom
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr, *BtParcelas = nullptr, *BtAltCliente = nullptr,
                *btItensImportacao = nullptr;
    QStatusBar *BarraStatus = nullptr;
    QLabel *lblCodPedido = nullptr; // print mode only
    QGroupBox *gbFinal = nullptr;

    void BtOkClick();
    void BtCancelarClick();
    void BtAltClienteClick();
    void CheckImprimirClick();
    void Marcadopordefault1Click() { defaultImprimir(true); }
    void DesmarcadoporDefault1Click() { defaultImprimir(false); }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;
    // The window's size is kept; "Imprimir" is the order's, never the last window's.
    void PLeEstadoJanela() override;

private:
    void montaTela();
    QWidget *montaAbaFaturamento();
    QHBoxLayout *montaTopo(QWidget *fatur);
    QGroupBox *grupoDescontos(QWidget *fatur);
    void montaContasReceber(QWidget *fatur);
    QGroupBox *grupoFrete(QWidget *fatur);
    void montaImpostos(QWidget *fatur);
    QGroupBox *grupoOutrosValores(QWidget *fatur);
    void montaFinal(QWidget *fatur);
    QGroupBox *grupoPagamento(QWidget *fatur);
    QGroupBox *grupoComplemento(QWidget *fatur);
    void montaPaginaComentarios(QWidget *fatur);
    QWidget *montaAbaTransportadora();
    QWidget *montaAbaEmbarque();
    QWidget *montaAbaComentarios();
    QWidget *montaAbaCamposLivres();
    void montaBotoes(QVBoxLayout *externo);
    void ligaValores();
    void mostraValores();
    void mostraTextos();
    void leValores();
    void valorAlterado(OrigemCalculo origem);
    void defaultImprimir(bool marcado);
    void marcaFaturado();
    void modoImpressao();

    TFDigEmNf &m_dig;
    db::Conexao &m_cx;
    std::unique_ptr<ModeloFatura> m_f;
    bool m_mostrando = false;
    std::map<QWidget *, OrigemCalculo> m_valores; // the money fields, recomputed when left with Enter
    PagamentosTela *m_pagamentos = nullptr;       // the payment fields' handlers
};

} // namespace faturamento
