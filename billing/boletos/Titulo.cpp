#include "billing/boletos/Titulo.h"

#include "billing/boletos/BoletaPersonal.h"
#include "billing/boletos/BoletoCode.h"
#include "billing/boletos/NossoNumero.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <functional>

namespace boletos {

namespace {

QString soDigitos(const QString &t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit())
            r += c;
    return r;
}

// "1234-5" → "1234"; the part before the check digit.
QString semDigito(const QString &t)
{
    const qsizetype traco = t.lastIndexOf(QLatin1Char('-'));
    return soDigitos(traco >= 0 ? t.left(traco) : t);
}

// Sum of the digits times weights 2, 3, ... up to `pesoMaximo`, restarting at 2, from the right.
int somaModulo11(QStringView numero, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += numero[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

// 11 less the remainder of weights 2..9; 10 and 11 give 0.
int modulo11Zero(QStringView numero)
{
    const int d = 11 - somaModulo11(numero, 9) % 11;
    return d > 9 ? 0 : d;
}

// Modulo 11 with weights 2..7 from the right: remainder 1 gives "P", remainder 0 gives "0".
QString modulo11Base7P(const QString &numero)
{
    const int resto = somaModulo11(numero, 7) % 11;
    if (resto == 0)
        return QStringLiteral("0");
    if (resto == 1)
        return QStringLiteral("P");
    return QString::number(11 - resto);
}

// Weights 2..9: 11 less the remainder, 10 as "X" and 11 as "0".
QString modulo11X(const QString &numero)
{
    const int d = 11 - somaModulo11(numero, 9) % 11;
    if (d == 10)
        return QStringLiteral("X");
    return QString::number(d == 11 ? 0 : d);
}

struct RegraBanco
{
    const char *codigo;
    const char *nome;
    const char *digitoBanco;
    std::function<QString(const TgbTitulo &)> digito;
    std::function<QString(const TgbTitulo &)> campoLivre; // empty: no layout
};

QString carteira(const TgbTitulo &t, int n)
{
    return shell::FZerosEsquerdaNFe(soDigitos(t.Carteira.section(QLatin1Char('-'), 0, 0)), n);
}

// The nosso número's digits without a check digit written after a "-".
QString nossoNumero(const TgbTitulo &t)
{
    return semDigito(t.NossoNumero);
}

// The beneficiary's code at the bank: the agreement when given, else the beneficiary code
// without its digit.
QString codigoBeneficiario(const TgbTitulo &t)
{
    const QString convenio = soDigitos(t.Convenio);
    return convenio.isEmpty() ? semDigito(t.Cedente.CodigoCedente) : convenio;
}

[[noreturn]] void recusaBanco(const TgbTitulo &t)
{
    const TgbBanco &b = t.Cedente.ContaBancaria.Banco;
    throw shell::ErroNegocio(
        QStringLiteral("Cálculo do dígito do Nosso Número não disponível para o banco ") + b.Codigo() +
        QStringLiteral(" ") + b.Nome());
}

[[noreturn]] void recusaCodigoBarras(const TgbTitulo &t)
{
    const TgbBanco &b = t.Cedente.ContaBancaria.Banco;
    throw shell::ErroNegocio(QStringLiteral("Código de barras não disponível para o banco ") + b.Codigo() +
                             QStringLiteral(" ") + b.Nome());
}

// 001: the number formed with the agreement; 17 digits (agreement of 7) carry no check digit.
QString digitoBB(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    if (nn.size() > 11)
        return {};
    return modulo11X(shell::FZerosEsquerdaNFe(nn, 11));
}

QString campoLivreBB(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    // agreement of 7: six zeros, the 17-digit number and the portfolio
    if (nn.size() > 11) {
        if (nn.size() > 17)
            recusaCodigoBarras(t);
        return QStringLiteral("000000") + shell::FZerosEsquerdaNFe(nn, 17) + carteira(t, 2);
    }
    const TgbContaBancaria &c = t.Cedente.ContaBancaria;
    return shell::FZerosEsquerdaNFe(nn, 11) + shell::FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) +
           shell::FZerosEsquerdaNFe(semDigito(c.NumeroConta), 8) + carteira(t, 2);
}

// 104 by collection model: 2 and 8 a number of 10 digits, 9 of 18, 11 "14"/"24" and 15 digits.
QString nossoNumeroCaixa(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    const auto ate = [&](int n) {
        if (nn.size() > n)
            recusaBanco(t);
        return shell::FZerosEsquerdaNFe(nn, n);
    };
    switch (t.ModeloCobranca) {
    case 2:
    case 8:
        return ate(10);
    case 9:
        return ate(18);
    case 11:
        if (nn.size() == 17)
            return nn;
        return (t.ComRegistro ? QStringLiteral("14") : QStringLiteral("24")) + ate(15);
    default:
        recusaBanco(t);
    }
}

QString campoLivreCaixa(const TgbTitulo &t)
{
    const QString nn = nossoNumeroCaixa(t);
    const QString codigo = codigoBeneficiario(t);
    if (t.ModeloCobranca == 2 || t.ModeloCobranca == 8) {
        // the number, then the beneficiary code: agency, operation (3) and code (8)
        const QString agencia = shell::FZerosEsquerdaNFe(semDigito(t.Cedente.ContaBancaria.CodigoAgencia), 4);
        return nn + agencia + shell::FZerosEsquerdaNFe(codigo, 11);
    }
    if (t.ModeloCobranca == 9)
        return QStringLiteral("1") + shell::FZerosEsquerdaNFe(codigo, 6) + nn;
    // codes up to 999999 go with their own digit; from 1100000 the seven digits alone
    const QString beneficiario = codigo.size() > 6 && codigo.toLongLong() > 999999
                                     ? shell::FZerosEsquerdaNFe(codigo, 7)
                                     : shell::FZerosEsquerdaNFe(codigo, 6) +
                                           QString::number(modulo11Zero(shell::FZerosEsquerdaNFe(codigo, 6)));
    const QString livre =
        beneficiario + nn.mid(2, 3) + nn.mid(0, 1) + nn.mid(5, 3) + nn.mid(1, 1) + nn.mid(8, 9);
    return livre + QString::number(modulo11Zero(livre));
}

// 341: agency and account join the number except in the portfolios that leave them out.
const QStringList &carteirasItauSemAgenciaConta()
{
    static const QStringList c = {QStringLiteral("112"), QStringLiteral("126"), QStringLiteral("131"),
                                  QStringLiteral("146"), QStringLiteral("150"), QStringLiteral("168")};
    return c;
}

QString digitoItau(const TgbTitulo &t)
{
    const TgbContaBancaria &c = t.Cedente.ContaBancaria;
    const QString cart = carteira(t, 3);
    const QString base = cart + shell::FZerosEsquerdaNFe(nossoNumero(t), 8);
    const QString numero = carteirasItauSemAgenciaConta().contains(cart)
                               ? base
                               : shell::FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) +
                                     shell::FZerosEsquerdaNFe(semDigito(c.NumeroConta), 5) + base;
    return QString::number(BoletoCode::modulo10(numero));
}

QString campoLivreItau(const TgbTitulo &t)
{
    // these portfolios carry the document number and the client code instead
    static const QStringList especiais = {QStringLiteral("107"), QStringLiteral("122"),
                                          QStringLiteral("142"), QStringLiteral("143"),
                                          QStringLiteral("196"), QStringLiteral("198")};
    const QString cart = carteira(t, 3);
    if (especiais.contains(cart))
        recusaCodigoBarras(t);
    const TgbContaBancaria &c = t.Cedente.ContaBancaria;
    const QString agenciaConta = shell::FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) +
                                 shell::FZerosEsquerdaNFe(semDigito(c.NumeroConta), 5);
    return cart + shell::FZerosEsquerdaNFe(nossoNumero(t), 8) + digitoItau(t) + agenciaConta +
           QString::number(BoletoCode::modulo10(agenciaConta)) + QStringLiteral("000");
}

// 033 and 353: the 12-digit number of collection model 12.
QString digitoSantander(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    if ((t.banco() == QLatin1String("033") && t.ModeloCobranca != 12) || nn.size() > 12)
        recusaBanco(t);
    return QString::number(modulo11Zero(shell::FZerosEsquerdaNFe(nn, 12)));
}

QString campoLivreSantander(const TgbTitulo &t)
{
    const QString digito = digitoSantander(t);
    return QStringLiteral("9") + shell::FZerosEsquerdaNFe(codigoBeneficiario(t), 7) +
           shell::FZerosEsquerdaNFe(nossoNumero(t), 12) + digito + QStringLiteral("0") + carteira(t, 3);
}

// 756: cooperative (the agency), client code with its digit and the number, weighted 3, 1, 9, 7
// from the left; remainders 0 and 1 give 0.
QString clienteSicoob(const TgbTitulo &t)
{
    const QString convenio = soDigitos(t.Convenio);
    return convenio.isEmpty() ? soDigitos(t.Cedente.CodigoCedente) : convenio;
}

QString digitoSicoob(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    if (nn.size() > 7)
        recusaBanco(t);
    const QString base = shell::FZerosEsquerdaNFe(semDigito(t.Cedente.ContaBancaria.CodigoAgencia), 4) +
                         shell::FZerosEsquerdaNFe(clienteSicoob(t), 10) + shell::FZerosEsquerdaNFe(nn, 7);
    static const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i)
        soma += base[i].digitValue() * pesos[i % 4];
    const int resto = soma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString campoLivreSicoob(const TgbTitulo &t)
{
    const int modalidade = t.ModeloCobranca > 0 && t.ModeloCobranca < 100 ? t.ModeloCobranca : 1;
    return carteira(t, 1) + shell::FZerosEsquerdaNFe(semDigito(t.Cedente.ContaBancaria.CodigoAgencia), 4) +
           shell::FZerosEsquerdaNFe(QString::number(modalidade), 2) +
           shell::FZerosEsquerdaNFe(clienteSicoob(t), 7) + shell::FZerosEsquerdaNFe(nossoNumero(t), 7) +
           digitoSicoob(t) + QStringLiteral("001");
}

// 356: one digit (the "digitão") over the 13-digit number, agency and account by modulo 10.
QString nossoNumeroReal(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    if (nn.size() > 13)
        recusaBanco(t);
    return shell::FZerosEsquerdaNFe(nn, 13);
}

QString agenciaContaReal(const TgbTitulo &t)
{
    const TgbContaBancaria &c = t.Cedente.ContaBancaria;
    return shell::FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) +
           shell::FZerosEsquerdaNFe(semDigito(c.NumeroConta), 7);
}

QString digitoReal(const TgbTitulo &t)
{
    return QString::number(BoletoCode::modulo10(nossoNumeroReal(t) + agenciaContaReal(t)));
}

QString campoLivreReal(const TgbTitulo &t)
{
    return agenciaContaReal(t) + digitoReal(t) + nossoNumeroReal(t);
}

// 409: registered collection numbers of 10 digits, the others of 14; one digit by modulo 11
// weights 2..9 (above 9 is 0).
QString nossoNumeroUnibanco(const TgbTitulo &t)
{
    const QString nn = nossoNumero(t);
    const int tamanho = t.ComRegistro ? 10 : 14;
    if (nn.size() > tamanho)
        recusaBanco(t);
    return shell::FZerosEsquerdaNFe(nn, tamanho);
}

QString digitoUnibanco(const TgbTitulo &t)
{
    return QString::number(modulo11Zero(nossoNumeroUnibanco(t)));
}

QString campoLivreUnibanco(const TgbTitulo &t)
{
    const QString nn = nossoNumeroUnibanco(t) + digitoUnibanco(t);
    if (!t.ComRegistro)
        // "5", the client code, two zeros, the number with its digit
        return QStringLiteral("5") + shell::FZerosEsquerdaNFe(codigoBeneficiario(t), 7) +
               QStringLiteral("00") + nn;
    // "04", the due date, agency with its digit, the number with its digit and the "super digit"
    // over "1" and the number with its digit
    const QString &agencia = t.Cedente.ContaBancaria.CodigoAgencia;
    const qsizetype traco = agencia.lastIndexOf(QLatin1Char('-'));
    const QString digitoAgencia = soDigitos(traco >= 0 ? agencia.mid(traco + 1) : QString()).left(1);
    const QString vencimento = t.DataVencimento.isValid()
                                   ? t.DataVencimento.toString(QStringLiteral("yyMMdd"))
                                   : QStringLiteral("000000");
    return QStringLiteral("04") + vencimento + shell::FZerosEsquerdaNFe(semDigito(agencia), 4) +
           (digitoAgencia.isEmpty() ? QStringLiteral("0") : digitoAgencia) + nn +
           QString::number(modulo11Zero(QStringLiteral("1") + nn));
}

// Only banks whose collection manuals gave the rule; any other is refused.
const std::vector<RegraBanco> &regras()
{
    static const std::vector<RegraBanco> r = {
        {"001", "Banco do Brasil S.A.", "9", digitoBB, campoLivreBB},
        {"033", "Banco Santander", "7", digitoSantander, campoLivreSantander},
        {"104", "Caixa Econômica Federal", "0",
         [](const TgbTitulo &t) { return QString::number(modulo11Zero(nossoNumeroCaixa(t))); },
         campoLivreCaixa},
        {"237", "Banco Bradesco S.A.", "2",
         [](const TgbTitulo &t) {
             return modulo11Base7P(carteira(t, 2) + shell::FZerosEsquerdaNFe(nossoNumero(t), 11));
         },
         [](const TgbTitulo &t) {
             const TgbContaBancaria &c = t.Cedente.ContaBancaria;
             return shell::FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) + carteira(t, 2) +
                    shell::FZerosEsquerdaNFe(nossoNumero(t), 11) +
                    shell::FZerosEsquerdaNFe(semDigito(c.NumeroConta), 7) + QStringLiteral("0");
         }},
        {"341", "Itaú Unibanco S.A.", "7", digitoItau, campoLivreItau},
        {"353", "Banco Santander", "0", digitoSantander, campoLivreSantander},
        {"356", "Banco Real S.A.", "5", digitoReal, campoLivreReal},
        {"409", "Unibanco", "0", digitoUnibanco, campoLivreUnibanco},
        {"756", "Sicoob", "0", digitoSicoob, campoLivreSicoob},
    };
    return r;
}

const RegraBanco *regra(const QString &banco)
{
    for (const RegraBanco &r : regras())
        if (banco == QLatin1String(r.codigo))
            return &r;
    return nullptr;
}

} // namespace

void TgbBanco::setCodigo(const QString &codigo)
{
    m_codigo = shell::FZerosEsquerdaNFe(codigo.trimmed(), 3);
}

QString TgbBanco::Digito() const
{
    const RegraBanco *r = regra(m_codigo);
    return r ? QString::fromLatin1(r->digitoBanco) : QString();
}

QString TgbBanco::Nome() const
{
    const RegraBanco *r = regra(m_codigo);
    return r ? QString::fromUtf8(r->nome) : QString();
}

bool temRegraNossoNumero(const QString &banco3)
{
    return regra(banco3) != nullptr;
}

QString TgbTitulo::FCalculaDigitoNossoNumero() const
{
    const RegraBanco *r = regra(banco());
    if (!r)
        recusaBanco(*this);
    return r->digito(*this);
}

QString TgbTitulo::campoLivre() const
{
    const RegraBanco *r = regra(banco());
    if (!r)
        recusaBanco(*this);
    if (!r->campoLivre)
        recusaCodigoBarras(*this);
    return r->campoLivre(*this);
}

QString TgbTitulo::codigoBarras() const
{
    return BoletoCode::codigoBarras(banco(), DataVencimento, ValorDocumento, campoLivre());
}

QString TgbTitulo::linhaDigitavel() const
{
    return BoletoCode::formataLinha(BoletoCode::linhaDigitavel(codigoBarras()));
}

void TgbTitulo::PPreencheBoletaPersonal(TFBoletaPersonal &rel) const
{
    const QString cb = codigoBarras();
    rel.codigoBarras = cb;
    rel.linhaDigitavel = BoletoCode::formataLinha(BoletoCode::linhaDigitavel(cb));
    rel.txtLocalPagamento = LocalPagamento;
    rel.txtCedente = Cedente.Nome;
    rel.txtDataDocumento = DataDocumento.toString(QStringLiteral("dd/MM/yyyy"));
    rel.txtEspecieDocto = EspecieDocto;
    rel.txtAceite = Aceite;
    rel.txtCarteira = Carteira;
    rel.txtUsoBanco = UsodoBanco;
    rel.txtSacadoDocumento = Sacado.NumeroCPFCGC;
    const TgbEndereco &e = Sacado.Endereco;
    rel.txtSacadoEndereco = {e.Rua + (e.Bairro.isEmpty() ? QString() : QStringLiteral(" - ") + e.Bairro),
                             e.CEP.left(8) + QStringLiteral(" ") + e.Cidade + QStringLiteral(" - ") +
                                 e.Estado.left(2)};
    rel.txtInstrucoes = Instrucoes;
}

void PLegendasBoletaPersonal(const TgbTitulo &t, TFBoletaPersonal &rel)
{
    const TgbBanco &b = t.Cedente.ContaBancaria.Banco;
    rel.txtNomeBanco = rel.txtNomeBanco2 = b.Nome();
    // a bank whose own digit the table lacks shows its code alone
    rel.txtCodigoBanco = rel.txtCodigoBanco2 =
        b.Digito().isEmpty() ? b.Codigo() : b.Codigo() + QStringLiteral("-") + b.Digito();
    rel.txtDataVencimento = rel.txtDataVencimento2 = t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy"));
    const QString &agencia = t.Cedente.ContaBancaria.CodigoAgencia;
    // the agency carries its digit after a "-" as invoicing fills it
    rel.txtAgenciaCodigoCedente = rel.txtAgenciaCodigoCedente2 =
        agencia + QStringLiteral(" / ") + t.Cedente.CodigoCedente;
    rel.txtEspecieMoeda = rel.txtEspecieMoeda2 = QStringLiteral("R$");
    rel.txtQuantidadeMoeda = rel.txtQuantidadeMoeda2 = QString();
    rel.txtValorDocumento = rel.txtValorDocumento2 =
        shell::formataMascara(QStringLiteral("###,###,###0.00"), t.ValorDocumento);
    const QString digito = t.NossoNumero.isEmpty() ? QString() : t.FCalculaDigitoNossoNumero();
    rel.txtNossoNumero = rel.txtNossoNumero2 =
        digito.isEmpty() ? t.NossoNumero : t.NossoNumero + QStringLiteral("-") + digito;
    rel.txtValorDescontoAbatimento = rel.txtValorMoraMulta = rel.txtValorCobrado = QString();
    rel.txtNumeroDocumento = t.SeuNumero;
    rel.txtSacadoNome = rel.txtSacadoNome2 = t.Sacado.Nome;
}

} // namespace boletos
