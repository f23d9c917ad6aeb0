#pragma once

#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace boletos {

struct TFBoletaPersonal;

inline const QString kLocalPagamentoPadrao = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO.");

class TgbBanco
{
public:
    // Left-padded to 3 digits.
    void setCodigo(const QString &codigo);
    const QString &Codigo() const { return m_codigo; }
    // The bank's own check digit and name; empty for a bank the table does not know.
    QString Digito() const;
    QString Nome() const;

private:
    QString m_codigo;
};

struct TgbContaBancaria
{
    TgbBanco Banco;
    QString CodigoAgencia; // "agency-digit"
    QString NumeroConta;   // "account-digit"
};

struct TgbCedente
{
    QString Nome;
    QString CodigoCedente;
    TgbContaBancaria ContaBancaria;
};

struct TgbEndereco
{
    QString Rua;
    QString Bairro;
    QString CEP; // at most 8 characters
    QString Cidade;
    QString Estado; // 2 characters
};

struct TgbPessoa
{
    enum class Inscricao
    {
        Fisica,
        Juridica
    };
    QString Nome;
    Inscricao TipoInscricao = Inscricao::Fisica;
    QString NumeroCPFCGC;
    TgbEndereco Endereco;
};

// One boleto. A value: each title starts from a fresh one (or `reinicia()`), so nothing of the
// previous title shows on the next.
class TgbTitulo
{
public:
    QString LocalPagamento = kLocalPagamentoPadrao;
    QString Aceite;
    QStringList Instrucoes;
    QString NossoNumero;
    QString Convenio;
    QString UsodoBanco;
    QString SeuNumero; // the document number, the boleto's "seu número"
    QString EspecieDocto;
    QString EspecieMoeda;
    QString Carteira;
    bool ComRegistro = false;
    int ModeloCobranca = 0;
    QDate DataDocumento;
    QDate DataVencimento;
    Decimal ValorDocumento;
    TgbCedente Cedente;
    TgbPessoa Sacado;
    int IndiceImpressora = -1;

    void reinicia() { *this = TgbTitulo(); }

    const QString &banco() const { return Cedente.ContaBancaria.Banco.Codigo(); }

    // The nosso número's check digit for the beneficiary's bank; throws shell::ErroNegocio
    // "Cálculo do dígito do Nosso Número não disponível para o banco ..." for a bank (or, for 104
    // and 033, a collection model) without a rule, or a number longer than the bank's. Empty where the
    // bank's number has no digit (001 with 17 digits). NossoNumero is read without its digit; anything
    // after a "-" is left. Beside it the rules read: 001 agency, account and portfolio (before its "-"); 104
    // the model (2 and 8: 10 digits with agency and beneficiary code; 9: 18 digits; 11: ComRegistro for
    // "14"/"24") and the beneficiary code; 033/353 model 12, the beneficiary code and a 3-digit
    // portfolio; 341 agency, account and portfolio; 756 the agency as cooperative, the client code with
    // its digit and ModeloCobranca as modality (1 when not set); 356 agency and account; 409 ComRegistro
    // (10 digits with the due date and the agency with its digit; else 14 with the client code). The
    // beneficiary code is Convenio when given, else CodigoCedente before its "-".
    QString FCalculaDigitoNossoNumero() const;
    // The bank's 25-digit free field; "Código de barras não disponível para o banco ..." for a bank
    // or portfolio without a layout, the refusal above for a bank without a rule.
    QString campoLivre() const;
    QString codigoBarras() const;
    QString linhaDigitavel() const; // as printed

    // Fills the rest of the page: payer, values, bar code and digitable line (throws like
    // codigoBarras for a bank without a layout).
    void PPreencheBoletaPersonal(TFBoletaPersonal &rel) const;
};

// Whether the table has the bank's nosso-número rule and its free-field layout.
bool temRegraNossoNumero(const QString &banco3);

} // namespace boletos
