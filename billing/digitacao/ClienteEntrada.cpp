#include "ClienteEntrada.h"

#include "billing/digitacao/DigitacaoPedido.h"
#include "billing/regras/CalculosPedido.h"
#include "billing/regras/ProntidaoNFe.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kCampoCliente = QStringLiteral("CodCliente");

// Refused only when blocking; a warning otherwise.
shell::Recusa alerta(const QString &texto, shell::TipoMensagem tipo, bool bloqueia)
{
    if (bloqueia)
        return shell::Recusa::de(texto, kCampoCliente, tipo);
    shell::Recusa r;
    r.avisa(texto, tipo);
    return r;
}

// Only a to z: "NÃO INSCRITO" passes with its Ã as typed in upper case.
QString maiusculasAZ(const QString &t)
{
    QString r = t;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString valor10(const Decimal &v)
{
    return shell::FFormataNumero(S("###,##0.00"), v).trimmed().rightJustified(10, u' ');
}

} // namespace

RegrasDocumentoCliente FRegrasDocumentoCliente(db::Conexao &conexao)
{
    RegrasDocumentoCliente r;
    r.clienteAv = shell::FValorParametro(conexao, "PARAFAT", "CLIENTEAV").trimmed();
    r.geraNfClienteAv = shell::FParametroSim(conexao, "PARAFAT", "GERANFCLIENTEAV");
    r.bloqCgcInv = shell::FParametroSim(conexao, "PARACAD", "BLOQCGCINVCLI");
    r.bloqIeInv = shell::FParametroSim(conexao, "PARACAD", "BLOQIEINVCLI");
    return r;
}

shell::Recusa FValidaCnpjCpfCliente(const DocumentoClienteNf &c, const RegrasDocumentoCliente &r)
{
    const QString cod = c.codCliente.trimmed();
    if (cod == u"00000000" || cod == u"99999999" || (!r.clienteAv.isEmpty() && cod == r.clienteAv) ||
        c.estado.trimmed().toUpper() == u"EX" || r.geraNfClienteAv)
        return {};
    if (shell::FValidaCpfCnpj(c.cgcCpf, c.pessoaFJ.trimmed()))
        return {};
    return alerta(c.pessoaFJ.trimmed() == u"J" ? S("CNPJ do cliente inválido.")
                                               : S("CPF do cliente inválido."),
                  shell::TipoMensagem::Aviso, r.bloqCgcInv);
}

shell::Recusa FValidaInscEstCliente(const DocumentoClienteNf &c, const RegrasDocumentoCliente &r)
{
    if (c.pessoaFJ.trimmed() == u"F")
        return {};
    const QString ie = maiusculasAZ(c.inscEst.trimmed());
    if (ie == u"ISENTO" || ie == u"NAO INSCRITO" || ie == u"NÃO INSCRITO")
        return {};
    if (r.geraNfClienteAv && !r.clienteAv.isEmpty() && c.codCliente.trimmed() == r.clienteAv)
        return {};
    if (ie.isEmpty())
        return alerta(S("Cliente com inscrição estadual em branco."), shell::TipoMensagem::Informacao,
                      r.bloqIeInv);
    const shell::ValidadorInscricao valida = shell::validadorInscricao(c.estado.trimmed());
    if (!valida || valida(c.inscEst))
        return {};
    return alerta(S("Inscrição estadual do cliente inválida."), shell::TipoMensagem::Aviso, r.bloqIeInv);
}

Decimal FTotalDebitoCliente(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                            const QDate &data)
{
    return conexao
        .consultar(S("SELECT SUM(VALORDOCTO - COALESCE(VALORDESC, 0) - COALESCE(VALORPAGO, 0)) AS V FROM "
                     "DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND SITUACAO IN ('1', '3', '5') AND "
                     "DT_VENCIMENTO < :D"),
                   {{S("E"), codEmpresa}, {S("C"), codCliente}, {S("D"), data}})
        .primeira()
        .decimal(u"V");
}

QString FTextoInfCliente(const Decimal &limite, const Decimal &utilizado, const Decimal &disponivel,
                         const Decimal &atraso)
{
    return S("Informações do cliente:\r\rLimite de crédito:  R$ ") + valor10(limite) + S(".") + S("\r") +
           S("Crédito utilizado:  R$ ") + valor10(utilizado) + S(".") + S("\r") +
           S("Crédito disponível: R$ ") + valor10(disponivel) + S(".") + S("\r") +
           S("Total em atraso:    R$ ") + valor10(atraso) + S(".");
}

QString FInfCliente(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codCliente,
                    int mostraInfCliente)
{
    if (mostraInfCliente == 0 || codCliente.trimmed().isEmpty())
        return {};
    const QString cod = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    const db::Resultado p =
        conexao.consultar(S("SELECT PLIMITE, PDEBITO, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
                          {{S("E"), sessao.CodEmpresaAtual}, {S("C"), cod}});
    Decimal limite, debito, credito;
    if (!p.vazio()) {
        limite = Decimal::doDouble(p.primeira().real(u"PLIMITE"));
        debito = Decimal::doDouble(p.primeira().real(u"PDEBITO"));
        credito = Decimal::doDouble(p.primeira().real(u"PCREDITO"));
    }
    const Decimal atraso = FTotalDebitoCliente(conexao, sessao.CodEmpresaAtual, cod, sessao.dataMovimento());
    if (mostraInfCliente == 1 && atraso.zero() && credito >= Decimal())
        return {};
    return FTextoInfCliente(limite, debito, credito, atraso);
}

shell::Recusa FChecaClienteEntrada(DigitacaoPedido &e, bool saidaDoCampo)
{
    db::Conexao &c = e.conexao();
    shell::Recusa r;
    if (saidaDoCampo) {
        const QString info = FInfCliente(c, e.sessao(), e.cab.cliente.texto,
                                         shell::FValorParametro(c, "PARATLM", "MOSTRAINFCLIENTE").toInt());
        if (!info.isEmpty())
            r.avisa(info, shell::TipoMensagem::Informacao);
    }
    const RegrasDocumentoCliente regras = FRegrasDocumentoCliente(c);
    auto junta = [&r](shell::Recusa x) {
        x.avisos.insert(x.avisos.begin(), r.avisos.begin(), r.avisos.end());
        r = std::move(x);
        return r.recusada();
    };
    if (e.operacao) {
        NaturezaCliente n;
        n.tpOperacao = e.TipoOperacaoAtual;
        n.estadoCliente = e.colunaCliente("ESTADO");
        n.ufFilial = e.sessao().UFFilialAtual;
        n.clienteAvulsoGeraNf = regras.geraNfClienteAv;
        n.clienteAv = regras.clienteAv;
        n.codCliente = e.cab.cliente.texto;
        n.avisarNopErro = e.parametros().avisarNOpErro;
        n.notaImportacao = e.AvisoImportacao;
        n.nop = e.operacao->coluna("NOP");
        if (junta(FValidaNaturezaCliente(n)))
            return r;
        const QString nop2 = e.operacao->coluna("NOP2");
        if (!nop2.left(4).trimmed().isEmpty()) {
            n.nop = nop2;
            if (junta(FValidaNaturezaCliente(n)))
                return r;
        }
    }
    const DocumentoClienteNf doc{e.cab.cliente.texto, e.colunaCliente("PESSOA_FJ"), e.colunaCliente("CGCCPF"),
                                 e.colunaCliente("INSCEST"), e.colunaCliente("ESTADO")};
    if (junta(FValidaCnpjCpfCliente(doc, regras)))
        return r;
    junta(FValidaInscEstCliente(doc, regras));
    return r;
}

shell::Recusa FValidaCadastrosNFe(DigitacaoPedido &e)
{
    return FValidaCadastrosNFe(e.parametros().usaNFe, [&] {
        if (!e.verificaCadastrosNFe)
            return QStringList{kMsgVerificacaoNFeAusente};
        return e.verificaCadastrosNFe(e.conexao(), e.sessao().CodEmpresaAtual, e.cab.cliente.texto.trimmed())
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    });
}

} // namespace faturamento
