#include "billing/parcelas/ParcelasRec.h"

#include "billing/parcelas/MensagensParcelas.h"
#include "security/SenhaLiberacao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

QString numero(int i)
{
    return QString::number(i + 1).rightJustified(2, u'0');
}

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("#,##0.00"), v).trimmed();
}

} // namespace

bool ParcelaInformada::emBranco() const
{
    return shell::FDataEmBranco(vencimento) && valor == Decimal();
}

Decimal FTotalAlvoParcelas(const BaseAlvoParcelas &base)
{
    Decimal alvo = base.totalNota - base.pagoOutros - base.deducoes;
    if (base.clienteRetemIss)
        alvo -= base.iss;
    return shell::FArredonda(2, alvo);
}

QString FCampoVencimento(int i)
{
    return QStringLiteral("VencParc") + numero(i);
}

QString FCampoValor(int i)
{
    return QStringLiteral("VlrParc") + numero(i);
}

void ModeloParcelasRec::carrega(const ParcelasInformadas &p)
{
    for (int i = 0; i < kParcelasInformadas; ++i) {
        linhas[i].vencimento = shell::FDataEmBranco(p[i].vencimento) ? kVencimentoVazio : p[i].vencimento;
        linhas[i].valor = p[i].valor == Decimal() ? QString() : valorTexto(p[i].valor);
    }
}

shell::Recusa ModeloParcelasRec::FConfereParcelas(ParcelasInformadas &saida) const
{
    ParcelasInformadas lidas{};
    Decimal total;
    int ultima = -1;
    for (int i = 0; i < kParcelasInformadas; ++i) {
        const LinhaParcela &l = linhas[i];
        const bool semData = shell::FDataEmBranco(l.vencimento);
        Decimal valor;
        if (!l.valor.trimmed().isEmpty()) {
            const std::optional<Decimal> v = shell::FLeNumeroDigitado(l.valor, 2);
            if (!v || *v < Decimal())
                return shell::Recusa::de(kMsgValorParcelaInvalido.arg(numero(i)), FCampoValor(i)).limpando();
            valor = shell::FArredonda(2, *v);
        }
        if (semData && valor == Decimal())
            continue; // a blank row stays blank, wherever it is
        if (semData)
            return shell::Recusa::de(kMsgInformeVencimentoParcela.arg(numero(i)), FCampoVencimento(i));
        const QDate data = shell::FDataDoTexto(l.vencimento.trimmed());
        if (!data.isValid())
            return shell::Recusa::de(shell::kMsgDataInvalida, FCampoVencimento(i)).limpando();
        if (emissao.isValid() && data < emissao)
            return shell::Recusa::de(kMsgVencimentoAntesEmissao.arg(numero(i)), FCampoVencimento(i));
        if (valor == Decimal())
            return shell::Recusa::de(kMsgInformeValorParcela.arg(numero(i)), FCampoValor(i));
        lidas[i].vencimento = data.toString(QStringLiteral("dd/MM/yyyy"));
        lidas[i].valor = valor;
        total += valor;
        ultima = i;
    }
    if (ultima < 0 && alvo > Decimal())
        return shell::Recusa::de(kMsgInformeUmaParcela, FCampoVencimento(0));
    if (total != alvo)
        return shell::Recusa::de(kMsgSomaParcelasDifere.arg(valorTexto(total), valorTexto(alvo)),
                                 FCampoValor(ultima < 0 ? 0 : ultima));
    saida = lidas;
    return {};
}

ChecagemLimite FChecaLimiteParcelas(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const QString &codCliente, const Decimal &valor)
{
    const QString regra =
        shell::FValorParametro(conexao, "PARAFAT", "CHECALIMITECLIENTE").trimmed().toUpper();
    if (regra != u"S" && regra != u"P")
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:PEMPRESA, :PCLIENTE)"),
        {{QStringLiteral("PEMPRESA"), shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2)},
         {QStringLiteral("PCLIENTE"), shell::FZeroEsquerda(codCliente.trimmed(), 8)}});
    if (r.vazio())
        return {};
    const Decimal limite = shell::FArredonda(2, Decimal::doDouble(r.primeira().real(u"PLIMITE")));
    const Decimal credito = shell::FArredonda(2, Decimal::doDouble(r.primeira().real(u"PCREDITO")));
    // A client without a limit registered buys without one.
    if (limite <= Decimal() || valor <= credito)
        return {SituacaoLimite::Livre, {}, credito};
    const QString texto = kMsgLimiteCreditoExcedido.arg(valorTexto(credito), valorTexto(valor));
    if (regra == u"P")
        return {SituacaoLimite::Recusado, texto, credito};
    return {SituacaoLimite::PedeLiberacao, texto + kMsgInformeSenhaLiberacao, credito};
}

shell::Recusa FConfereLiberacaoLimite(db::Conexao &conexao, const QString &senha)
{
    if (senha.isEmpty() || !seguranca::FConfereSenhaLiberacao(conexao, senha))
        return shell::Recusa::de(kMsgSenhaLiberacaoInvalida);
    return {};
}

void PConfirmaParcelas(ParcelasDaFatura &fatura, const ParcelasInformadas &parcelas, const Decimal &alvo)
{
    fatura.parcelas = parcelas;
    fatura.valorParcelasInformadas = alvo;
}

} // namespace faturamento
