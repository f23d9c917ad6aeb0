#pragma once

#include "billing/boletos/EscolhaBanco.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}
namespace shell {
class TecladoDialogo;
}

namespace boletos {

// "Emissão de Boleta": the bank, agency, account and portfolio of an invoice's boletos, among the
// branch's collection parameters (mode 0, bank boletos) or the pre-printed layouts (mode 1). The
// caller makes one for one FEscolheBanco.
class TfEscolhaBancoBoleta : public QDialog
{
    Q_OBJECT
public:
    TfEscolhaBancoBoleta(db::Conexao &conexao, const QString &codEmpresa, QWidget *pai = nullptr);

    // True when the clerk confirmed: the chosen row's bank, agency, account (without their digits),
    // variation, agreement and model, and the typed portfolio. The values passed in are not read.
    // Without a row for the default bank the information is shown and the dialog is not.
    bool FEscolheBanco(QString &CodBanco, QString &Agencia, int Modo, int &Modelo, QString &Carteira,
                       QString &NoConvenio, QString &VariacaoCarteira, QString &Conta);

    // The steps of FEscolheBanco before the dialog is shown (false: the information was shown).
    bool prepara(int modo);
    bool FValidaCarteira();
    void BtListaClick();
    void BtCancelarClick() { reject(); }
    const ParametroBanco &escolhido() const { return m_escolhido; }

    QComboBox *DbBancos = nullptr;
    QComboBox *DbAgencia = nullptr;
    QComboBox *DbConta = nullptr;
    QLineEdit *edCarteira = nullptr;
    QLineEdit *edVarCarteira = nullptr;
    QPushButton *BtLista = nullptr;
    QPushButton *BtCancelar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void dsBancosDataChange();
    void dsAgenciaDataChange();
    void DscontaDataChange();
    bool abre(const TDadosBanco &dados);
    TDadosBanco atuais() const;

    db::Conexao &m_conexao;
    QString m_empresa;
    int m_modo = 0;
    TDadosBanco m_padrao;
    ParametroBanco m_escolhido;
    bool m_carregando = false;
    shell::TecladoDialogo *m_teclado = nullptr;
};

} // namespace boletos
