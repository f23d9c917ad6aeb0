#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "suppliers/ClientesConveniados.h"
#include "suppliers/Convenios.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QComboBox;

// The card administrators and agreements register, the freight table and the agreement clients
// report, on the shared register form.
namespace fornecedores {

// Beside the described columns: the anticipation rate typed in percent and the current branch's
// credit and debit accounts; the retention account only while retention is in use.
class TFCdAdmCC : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdAdmCC(QWidget *parent = nullptr);

    QLineEdit *TaxaAntecipacao = nullptr;
    QLineEdit *ContaCredito = nullptr, *ContaDebito = nullptr;
    QPushButton *btconveniado = nullptr;
    // The payment terms by description and the banks by name, beside their codes.
    QComboBox *MostraPrazo = nullptr, *MostraBanco = nullptr;
    // The agencies of the bank typed and the accounts of its agency (this branch's or every branch's).
    QComboBox *MostraAgencia = nullptr, *MostraConta = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaF9(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;

private:
    ComplementoAdministradora complemento() const;
    QString codigo() const; // the key on screen, padded
    QLineEdit *campoTexto(const char *coluna) const;
    void preencheAgencias();
    void preencheContas();
    void abreConveniados();
};

class TFCdTbFret : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdTbFret(QWidget *parent = nullptr);
};

// "Relatório de clientes conveniados": the branch range, the period and the agreement, then the
// print destination.
class TFCLICONVENIADO : public QDialog
{
    Q_OBJECT
public:
    explicit TFCLICONVENIADO(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *codempresa = nullptr, *codempresaf = nullptr;
    QLineEdit *dtinicial = nullptr, *dtfinal = nullptr;
    QLineEdit *EdCodCon = nullptr;
    // The lists beside the codes: typing a code moves its list, choosing in a list writes the code.
    QComboBox *mostraEmpresa = nullptr, *mostraempresaF = nullptr, *EdMostraConvenio = nullptr;
    QPushButton *btImprimir = nullptr, *btNovo = nullptr, *bbSair = nullptr;

    FiltroConveniados filtro() const;
    // The checks of leaving a field with Enter; false when refused (the field cleared and focused).
    bool codEmpresaExit(bool segundo);
    bool EdCodConExit();
    bool verificadata(bool saidaFinal);
    void btImprimirClick();
    void btNovoClick();

private:
    bool escNaLista(QLineEdit *campo);
    db::Conexao &m_conexao;
};

// Puts the two registers in the main window's menu table.
void instalaFormsConvenios();

} // namespace fornecedores
