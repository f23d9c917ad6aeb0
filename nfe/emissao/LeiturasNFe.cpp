#include "nfe/emissao/LeiturasNFe.h"

#include "billing/digitacao/SqlPedido.h"
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "shell/db/Conexao.h"

namespace nfe {

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

QString t(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna).trimmed();
}

bool sim(const db::Linha &l, QStringView coluna)
{
    return t(l, coluna).toUpper() == QLatin1String("S");
}

db::Resultado daNota(db::Conexao &cx, const char *sql, const QString &codEmpresa, const QString &numNf,
                     const QString &serie)
{
    return cx.consultar(S(sql), {{S("E"), codEmpresa}, {S("N"), numNf}, {S("S"), serie}});
}

} // namespace

namespace {

// An invoice whose recipient matched the register has no copy of it (the invoicing copies only what
// was changed for that invoice): its client's register, with the NF-e street where it has one.
std::optional<DestinatarioNota> destinatarioDoCadastro(db::Conexao &conexao, const QString &codEmpresa,
                                                       const QString &numNf, const QString &serie)
{
    const db::Resultado nota = faturamento::FMontaSqlNfSaidC(codEmpresa, numNf, serie).roda(conexao);
    if (nota.vazio())
        return std::nullopt;
    const QString codCliente = t(nota.primeira(), u"CODCLIENTE");
    const db::Resultado r = clientes::registroCliente(conexao, codCliente);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const ComplementoCliente comp = FComplementoCliente(conexao, codCliente);
    return DestinatarioNota{t(nota.primeira(), u"CODPEDIDO"),
                            t(l, u"NOME"),
                            t(l, u"CGCCPF"),
                            t(l, u"PESSOA_FJ"),
                            comp.enderecoNFe.isEmpty() ? t(l, u"ENDERECO") : comp.enderecoNFe,
                            comp.numeroNFe,
                            comp.complementoNFe,
                            t(l, u"BAIRRO"),
                            t(l, u"CODCIDADE"),
                            t(l, u"ESTADO"),
                            t(l, u"CEP"),
                            t(l, u"CODPAIS"),
                            t(l, u"FONE"),
                            t(l, u"INSCEST"),
                            t(l, u"EMAIL")};
}

} // namespace

std::optional<FilialNFe> FFilialNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT CGC, RAZAOSOCIAL, NOMEEMPRESA, ENDERECO, NUMERO, BAIRRO, CODCIDADE, ESTADO, CEP, TELEFONE, "
          "INSCEST, INSCMUNICIPAL, CNAE FROM FILIAIS WHERE CODEMPRESA = :E"),
        {{S("E"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return FilialNFe{t(l, u"CGC"),    t(l, u"RAZAOSOCIAL"), t(l, u"NOMEEMPRESA"), t(l, u"ENDERECO"),
                     t(l, u"NUMERO"), t(l, u"BAIRRO"),      t(l, u"CODCIDADE"),   t(l, u"ESTADO"),
                     t(l, u"CEP"),    t(l, u"TELEFONE"),    t(l, u"INSCEST"),     t(l, u"INSCMUNICIPAL"),
                     t(l, u"CNAE")};
}

ComplementoCliente FComplementoCliente(db::Conexao &conexao, const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT ENDERECONFE, NUMERONFE, COMPLEMENTONFE FROM COMPCLIE WHERE CODCLIENTE = :C"),
        {{S("C"), codCliente}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {t(l, u"ENDERECONFE"), t(l, u"NUMERONFE"), t(l, u"COMPLEMENTONFE")};
}

std::optional<DestinatarioNota> FDestinatarioDaNota(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &numNf, const QString &serie)
{
    const db::Resultado r =
        daNota(conexao,
               "SELECT CODPEDIDO, NOME, CGCCPF, PESSOA_FJ, ENDERECO, NUMERONFE, COMPLEMENTONFE, BAIRRO, "
               "CODCIDADE, ESTADO, CEP, CODPAIS, FONE, INSCEST, EMAIL FROM COMPLNF WHERE CODEMPRESA = :E AND "
               "NUMNF = :N AND SERIE = :S",
               codEmpresa, numNf, serie);
    if (r.vazio())
        return destinatarioDoCadastro(conexao, codEmpresa, numNf, serie);
    const db::Linha &l = r.primeira();
    return DestinatarioNota{
        t(l, u"CODPEDIDO"), t(l, u"NOME"),           t(l, u"CGCCPF"), t(l, u"PESSOA_FJ"), t(l, u"ENDERECO"),
        t(l, u"NUMERONFE"), t(l, u"COMPLEMENTONFE"), t(l, u"BAIRRO"), t(l, u"CODCIDADE"), t(l, u"ESTADO"),
        t(l, u"CEP"),       t(l, u"CODPAIS"),        t(l, u"FONE"),   t(l, u"INSCEST"),   t(l, u"EMAIL")};
}

ParametrosNFe FParametrosNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    ParametrosNFe p;
    const db::Resultado paranf =
        conexao.consultar(S("SELECT SOMARFRETECIFTOTALNF, CALCBASEICMSIMPORTACAO FROM PARANF"));
    p.somaFreteCifTotal = !paranf.vazio() && sim(paranf.primeira(), u"SOMARFRETECIFTOTALNF");
    p.icmsNoValorImportacao =
        !paranf.vazio() && paranf.primeira().decimal(u"CALCBASEICMSIMPORTACAO") == Decimal(1);
    const db::Resultado r = conexao.consultar(
        S("SELECT TIPOAMBIENTE, CODREGTRIBUT, IMPDAVDANFE, IMPPEDDADOSADIC, PERMCREDITO, ALIQCREDITO, "
          "VERSAOPROCDISTXML FROM PARANFE WHERE CODEMPRESA = :E"),
        {{S("E"), codEmpresa}});
    if (r.vazio())
        return p;
    const db::Linha &l = r.primeira();
    if (t(l, u"TIPOAMBIENTE") == QLatin1String("1"))
        p.tipoAmbiente = QStringLiteral("1");
    if (const QString crt = t(l, u"CODREGTRIBUT"); crt == QLatin1String("1") || crt == QLatin1String("2"))
        p.regimeTributario = crt;
    p.imprimeDav = sim(l, u"IMPDAVDANFE");
    p.pedidoNosDadosAdic = sim(l, u"IMPPEDDADOSADIC");
    p.permiteCredito = sim(l, u"PERMCREDITO");
    p.aliqCredito = l.decimal(u"ALIQCREDITO");
    p.versaoProc = t(l, u"VERSAOPROCDISTXML");
    return p;
}

std::optional<ComplementoNFe> FComplementoNFe(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &numNf, const QString &serie)
{
    const db::Resultado r =
        daNota(conexao,
               "SELECT NUMNFORIGCOMPL, NRODOCIMP, UFLOCEMBARQUE, NOMELOCEMBARQUE, DTREGDI, "
               "DTDESEMBARACO FROM COMPLNFE WHERE CODEMPRESA = :E AND NUMNF = :N AND "
               "SERIE = :S",
               codEmpresa, numNf, serie);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ComplementoNFe{t(l, u"NUMNFORIGCOMPL"),  t(l, u"NRODOCIMP"), t(l, u"UFLOCEMBARQUE"),
                          t(l, u"NOMELOCEMBARQUE"), l.data(u"DTREGDI"), l.data(u"DTDESEMBARACO")};
}

std::vector<AdicaoNFe> FAdicoesNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                                   const QString &serie)
{
    std::vector<AdicaoNFe> r;
    for (const db::Linha &l : daNota(
             conexao,
             "SELECT CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS FROM COMPLNFEI "
             "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S ORDER BY CODPROD",
             codEmpresa, numNf, serie))
        r.push_back({t(l, u"CODPROD"), t(l, u"CODFABRIC"), l.decimal(u"VLRBCII"), l.decimal(u"VLRDESPADU"),
                     l.decimal(u"VLRII"), l.decimal(u"VLRIOF"), l.decimal(u"VLRBCPISCOFINS")});
    return r;
}

QString FChaveAcessoNota(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                         const QString &serie)
{
    const db::Resultado r = daNota(
        conexao, "SELECT CHAVEACESSO FROM COMPLNFE WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S",
        codEmpresa, numNf, serie);
    return r.vazio() ? QString() : t(r.primeira(), u"CHAVEACESSO");
}

void PGravaChaveAcesso(db::Conexao &conexao, const QString &codEmpresa, const QString &numNf,
                       const QString &serie, const QString &chave)
{
    const int n = conexao.executar(
        S("UPDATE COMPLNFE SET CHAVEACESSO = :K WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
        {{S("K"), chave}, {S("E"), codEmpresa}, {S("N"), numNf}, {S("S"), serie}});
    if (n == 0)
        conexao.executar(
            S("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES (:E, :N, :S, :K)"),
            {{S("K"), chave}, {S("E"), codEmpresa}, {S("N"), numNf}, {S("S"), serie}});
}

std::optional<TransporteNota> FTransporteNota(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &numNf, const QString &serie)
{
    const db::Resultado r =
        daNota(conexao,
               "SELECT CODTRANSP, ESPECIE, MARCAVOLUME, NUMERACAOVOLUME, NUMEROLACRE, PLACA, "
               "UFPLACA, QTDVOLUMES, PESOBRUTO, PESOLIQ FROM TRANSPNF WHERE CODEMPRESA = :E "
               "AND NUMNF = :N AND SERIE = :S",
               codEmpresa, numNf, serie);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return TransporteNota{t(l, u"CODTRANSP"),       t(l, u"ESPECIE"),         t(l, u"MARCAVOLUME"),
                          t(l, u"NUMERACAOVOLUME"), t(l, u"NUMEROLACRE"),     t(l, u"PLACA"),
                          t(l, u"UFPLACA"),         l.decimal(u"QTDVOLUMES"), l.decimal(u"PESOBRUTO"),
                          l.decimal(u"PESOLIQ")};
}

std::vector<DuplicataNota> FDuplicatasNota(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &codCliente, const QString &numNf)
{
    std::vector<DuplicataNota> r;
    for (const db::Linha &l :
         conexao.consultar(S("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO FROM DOCUREC WHERE CODEMPRESA = :E "
                             "AND CODCLIENTE = :C "
                             "AND TIPODOCTO = 'NF' AND SUBSTRING(CODDOCTO FROM 1 FOR 8) = :N ORDER BY "
                             "DT_VENCIMENTO, CODDOCTO"),
                           {{S("E"), codEmpresa}, {S("C"), codCliente}, {S("N"), numNf}}))
        r.push_back({t(l, u"CODDOCTO"), l.data(u"DT_VENCIMENTO"), l.decimal(u"VALORDOCTO")});
    return r;
}

QString FNcmDaClasse(db::Conexao &conexao, const QString &codClasFis)
{
    if (codClasFis.trimmed().isEmpty())
        return {};
    const db::Resultado r = conexao.consultar(S("SELECT CODIGONCM FROM CLASFISC WHERE CODCLASFIS = :C"),
                                              {{S("C"), codClasFis.trimmed()}});
    return r.vazio() ? QString() : t(r.primeira(), u"CODIGONCM");
}

QString FCodBarraGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const db::Resultado r =
        conexao.consultar(S("SELECT CODBARRA FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"),
                          {{S("P"), codProd}, {S("G"), codGrade}});
    return r.vazio() ? QString() : t(r.primeira(), u"CODBARRA");
}

std::optional<DescricaoLivre> FDescricaoLivre(db::Conexao &conexao, const QString &codEmpresa,
                                              const QString &tipoPedido, const QString &codPedido,
                                              const QString &codProd)
{
    const db::Resultado r = pedidos::FLeColunas(
        conexao, pedidos::Tabela::NaoCadastrados, {codEmpresa, tipoPedido, codPedido},
        {S("DESCLIVRE"), S("LINHA1"), S("LINHA2"), S("LINHA3")}, {{S("CODPROD"), codProd}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    QStringList linhas;
    for (QStringView c : {u"LINHA1", u"LINHA2", u"LINHA3"})
        if (!t(l, c).isEmpty())
            linhas << t(l, c);
    return DescricaoLivre{t(l, u"DESCLIVRE"), linhas.join(QLatin1Char(' '))};
}

QString FPedidoImportado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipoPedido,
                         const QString &codPedido)
{
    const std::optional<db::Linha> r =
        pedidos::FLeCabecalho(conexao, {codEmpresa, tipoPedido, codPedido}, {S("CODPEDIDOIMPORTADO")});
    return r ? t(*r, u"CODPEDIDOIMPORTADO") : QString();
}

QString FNomePais(db::Conexao &conexao, const QString &codPais)
{
    const db::Resultado r =
        conexao.consultar(S("SELECT NOMEPAIS FROM PAISES WHERE CODPAIS = :C"), {{S("C"), codPais}});
    return r.vazio() ? QString() : t(r.primeira(), u"NOMEPAIS");
}

} // namespace nfe
