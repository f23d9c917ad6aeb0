#include "EnvioNota.h"

#include "billing/regras/ProntidaoNFe.h"
#include "clients/AcessoCliente.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kNumeroNFe = QStringLiteral("NUMERONFE");
const QString kComplementoNFe = QStringLiteral("COMPLEMENTONFE");

struct EnderecoNFe
{
    bool existe = false;
    QString endereco, numero, complemento;
};

EnderecoNFe FEnderecoNFe(db::Conexao &cx, const QString &codCliente)
{
    const db::Resultado r = cx.consultar(
        S("SELECT ENDERECONFE, NUMERONFE, COMPLEMENTONFE FROM COMPCLIE WHERE CODCLIENTE = :PCODCLIENTE"),
        {{S("PCODCLIENTE"), codCliente}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {true, l.texto(u"ENDERECONFE"), l.texto(u"NUMERONFE"), l.texto(u"COMPLEMENTONFE")};
}

} // namespace

ClienteNF PCarregaClienteNF(db::Conexao &conexao, const QString &codCliente)
{
    ClienteNF c;
    const db::Resultado r = clientes::registroCliente(conexao, codCliente);
    if (!r.vazio()) {
        c.cadastrado = true;
        const db::Linha &l = r.primeira();
        for (int i = 0; i < l.quantidade(); ++i) {
            const QString nome = l.colunas().nomes().at(i);
            c.colunas << nome;
            c.registro.insert(nome, l.texto(nome));
        }
    }
    c.campos = c.registro;
    c.campos.insert(kNumeroNFe, QString());
    c.campos.insert(kComplementoNFe, QString());
    const EnderecoNFe n = FEnderecoNFe(conexao, codCliente);
    if (n.existe && !n.endereco.trimmed().isEmpty() && !n.numero.trimmed().isEmpty()) {
        c.campos.insert(S("ENDERECO"), n.endereco);
        c.campos.insert(kNumeroNFe, n.numero);
        c.campos.insert(kComplementoNFe, n.complemento);
    }
    return c;
}

void PAplicaDestinatario(ClienteNF &c, const DestinatarioNota &d)
{
    const std::pair<const char *, const QString *> campos[] = {
        {"NOME", &d.nome},           {"ENDERECO", &d.endereco}, {"BAIRRO", &d.bairro},
        {"CODCIDADE", &d.codCidade}, {"ESTADO", &d.estado},     {"CEP", &d.cep},
        {"CGCCPF", &d.cgcCpf},       {"INSCEST", &d.inscEst},   {"FONE", &d.fone},
        {"EMAIL", &d.email},         {"PESSOA_FJ", &d.pessoaFJ}};
    bool digitado = false;
    for (const auto &[coluna, valor] : campos)
        digitado = digitado || !valor->trimmed().isEmpty();
    if (!digitado)
        return;
    for (const auto &[coluna, valor] : campos)
        c.campos.insert(S(coluna), *valor);
}

bool PGravaComplNF(db::Conexao &cx, const ClienteNF &cli, const EntradaComplNF &e)
{
    const ClienteNF &c = cli;
    bool mudou = false;
    for (const QString &coluna : c.colunas)
        if (c.campos.value(coluna) != c.registro.value(coluna)) {
            mudou = true;
            break;
        }
    const EnderecoNFe n = FEnderecoNFe(cx, e.codCliente);
    const QString numero = c.valor(kNumeroNFe).trimmed(), complemento = c.valor(kComplementoNFe).trimmed();
    if (!n.existe)
        mudou = mudou || !numero.isEmpty() || !complemento.isEmpty();
    else
        mudou = mudou || c.valor(S("ENDERECO")).trimmed() != n.endereco.trimmed() ||
                numero != n.numero.trimmed() || complemento != n.complemento.trimmed();
    if (!mudou && !e.transferenciaSemFinanceiro)
        return false;

    // By the series too: the same number in two series is two invoices.
    const bool existe =
        !cx.consultar(S("SELECT 1 AS X FROM COMPLNF WHERE (CODEMPRESA = :PCODEMPRESA) AND (NUMNF = :PNUMNF) "
                        "AND (SERIE = :PSERIE)"),
                      {{S("PCODEMPRESA"), e.codEmpresa}, {S("PNUMNF"), e.numNf}, {S("PSERIE"), e.serie}})
             .vazio();
    QStringList colunas = {S("CODPEDIDO"), S("NOME"),    S("ENDERECO"),     S("BAIRRO"),
                           S("CODCIDADE"), S("ESTADO"),  S("FONE"),         S("CEP"),
                           S("CGCCPF"),    S("INSCEST"), S("INSCMUNICIPAL")};
    if (e.eletronica)
        colunas << kNumeroNFe << kComplementoNFe << S("CODPAIS") << S("PESSOA_FJ") << S("EMAIL");
    QStringList partes;
    for (const QString &coluna : colunas)
        partes << (existe ? coluna + S(" = :P") + coluna : S(":P") + coluna);
    db::Comando q = cx.preparar(
        existe ? S("UPDATE COMPLNF SET ") + partes.join(S(", ")) +
                     S(" WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE")
               : S("INSERT INTO COMPLNF (CODEMPRESA, NUMNF, SERIE, ") + colunas.join(S(", ")) +
                     S(") VALUES (:PCODEMPRESA, :PNUMNF, :PSERIE, ") + partes.join(S(", ")) + S(")"));
    q.bind(u"PCODEMPRESA", e.codEmpresa).bind(u"PNUMNF", e.numNf).bind(u"PSERIE", e.serie);
    for (const QString &coluna : colunas)
        q.bind(QString(S("P") + coluna), coluna == u"CODPEDIDO" ? e.codPedido : cli.valor(coluna));
    q.executar();
    return true;
}

shell::Recusa FValidaEmbarque(const QString &cfopCabec, const QString &cfopCabec2, const QString &ufEmbarque,
                              const QString &localEmbarque)
{
    if (!FCFOPExterior(cfopCabec, cfopCabec2))
        return {};
    if (ufEmbarque.trimmed().isEmpty())
        return shell::Recusa::de(kMsgEstadoEmbarqueBranco, S("MostraEstado")).naPagina(S("Embarque"));
    if (localEmbarque.trimmed().isEmpty())
        return shell::Recusa::de(kMsgLocalEmbarqueBranco, S("LocalEmbarque")).naPagina(S("Embarque"));
    return {};
}

void PGravaEmbarqueNFe(db::Conexao &cx, const QString &codEmpresa, const QString &numNf, const QString &serie,
                       const QString &cfopCabec, const QString &cfopCabec2, const QString &ufEmbarque,
                       const QString &localEmbarque)
{
    const bool exterior = FCFOPExterior(cfopCabec, cfopCabec2);
    if (!exterior && FCFOPImportacao(cfopCabec, cfopCabec2))
        return;
    try {
        shell::PExecutaUnidade(cx, [&] {
            const bool existe =
                !cx.consultar(S("SELECT 1 AS X FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                              {{S("PCODEMPRESA"), codEmpresa}, {S("PNUMNF"), numNf}, {S("PSERIE"), serie}})
                     .vazio();
            if (!existe && !exterior)
                return;
            db::Comando c = cx.preparar(
                existe ? S("UPDATE COMPLNFE SET UFLOCEMBARQUE = :PUFLOCEMBARQUE, NOMELOCEMBARQUE = "
                           ":PNOMELOCEMBARQUE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE "
                           "= :PSERIE")
                       : S("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, UFLOCEMBARQUE, NOMELOCEMBARQUE) "
                           "VALUES (:PCODEMPRESA, :PNUMNF, :PSERIE, :PUFLOCEMBARQUE, :PNOMELOCEMBARQUE)"));
            c.bind(u"PCODEMPRESA", codEmpresa)
                .bind(u"PNUMNF", numNf)
                .bind(u"PSERIE", serie)
                .bind(u"PUFLOCEMBARQUE", exterior ? ufEmbarque.trimmed() : QString())
                .bind(u"PNOMELOCEMBARQUE", exterior ? localEmbarque.trimmed() : QString());
            c.executar();
        });
    } catch (const shell::ErroNegocio &erro) {
        throw shell::ErroNegocio(kMsgErroEmbarque + erro.texto());
    } catch (const std::exception &erro) {
        throw shell::ErroNegocio(kMsgErroEmbarque + QString::fromUtf8(erro.what()));
    }
}

ArgumentosCancelamento FArgumentosDesfaz(const QString &codEmpresa, const QString &serie,
                                         const QString &numNf, const QString &codPedido, bool devolveNumero,
                                         bool cancelaEletronico)
{
    ArgumentosCancelamento a;
    a.codEmpresa = codEmpresa;
    a.tipoPedido = S("51");
    a.variosPedidos = false;
    a.opcao2 = true;
    a.opcao3 = true;
    a.devolveNumero = devolveNumero;
    a.cancelaEletronico = cancelaEletronico;
    a.serie = serie;
    a.numNf = numNf;
    a.codPedido = codPedido;
    return a;
}

namespace {

// The undo's result checked: not undone is no success.
void desfaz(db::Conexao &cx, IDesfazFaturamento &d, const ArgumentosCancelamento &a)
{
    QString motivo;
    try {
        if (d.FCancelaFaturamento(cx, a))
            return;
        motivo = kMsgCancelamentoNaoConcluido;
    } catch (const shell::ErroNegocio &erro) {
        motivo = erro.texto();
    } catch (const std::exception &erro) {
        motivo = QString::fromUtf8(erro.what());
    }
    throw shell::ErroNegocio(kMsgDesfazNaoConcluido.arg(a.numNf, motivo));
}

} // namespace

ResultadoEnvio FEnviaNFe(db::Conexao &cx, const EntradaEnvioNota &e, IEmissorNFe &nfe, IDesfazFaturamento &d)
{
    if (!e.emiteNFe || e.serieD || !e.imprimir)
        return {};
    PGravaEmbarqueNFe(cx, e.codEmpresa, e.numNf, e.serie, e.cfopCabec, e.cfopCabec2, e.ufEmbarque,
                      e.localEmbarque);
    const QString resultado = nfe.PEnviarNFe(e.codEmpresa, e.numNf, e.serie, true, true);
    if (resultado.isEmpty())
        return {};
    if (resultado == u"Chave")
        return {false, false, {}};
    // The clerk stopped the sending: the invoice stands, its NF-e pending transmission (its signed XML
    // kept for the contingency routine), and nothing is asked of the authority now.
    if (resultado == u"Pendente")
        return {false, false, {}};
    // Undone only when the authority certainly has no authorised document of this number.
    switch (nfe.situacaoNFe(e.codEmpresa, e.numNf, e.serie)) {
    case SituacaoAutoridade::Autorizada:
        return {true, false, kMsgNFeAutorizadaAposFalha.arg(e.numNf)};
    case SituacaoAutoridade::Desconhecida:
        throw shell::ErroNegocio(kMsgNFeSituacaoDesconhecida.arg(e.numNf));
    case SituacaoAutoridade::NaoRecebida:
        break;
    }
    desfaz(cx, d,
           FArgumentosDesfaz(e.codEmpresa, e.serie, e.numNf, e.codPedido, resultado != u"Inconsistencia",
                             false));
    return {false, true, {}};
}

namespace {

QString textoQuantidade(const Decimal &q)
{
    return q.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

TObjRPS FMontaRPS(db::Conexao &cx, const EntradaNFSe &e)
{
    TObjRPS rps;
    rps.PAtribuiCodCliente(e.codCliente);
    rps.PAtribuiCodPedido(e.codPedido);
    rps.PAtribuiTipoPedido(e.tipoPedido);
    rps.PAtribuiNumNF(e.numNf);
    rps.PAtribuiSerieNF(e.serie);
    rps.PAtribuiDataEmissao(TObjRPS::FFormataDataHora(e.emissao));
    rps.PAtribuiStatusRPS(S("1"));

    const db::Resultado linhas = cx.consultar(
        S("SELECT C.TOTALNF, C.VALORISSRETIDO, C.IRRF, C.TOTALISS, C.BASEISS, C.VLRRETPISCOFINS, "
          "C.INSSRETIDO, "
          "I.CODPROD, I.QUANTIDADE, I.TOTALRATEADO, I.ALIQISS, I.VLRPIS, I.VLRCOFINS, N.DESCLIVRE, "
          "D.CODIGOATIVIDADE, D.CODIGOLISTASERVICO "
          "FROM NFSAIDC C "
          "INNER JOIN NFSAIDI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF AND I.SERIE = C.SERIE "
          "LEFT JOIN PRDNCAD N ON N.CODEMPRESA = C.CODEMPRESA AND N.TIPOPEDIDO = C.TIPOPEDIDO AND "
          "N.CODPEDIDO = C.CODPEDIDO AND N.CODPROD = I.CODPROD "
          "LEFT JOIN PRODUTODETALHE D ON D.CODPROD = I.CODPROD "
          "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE"),
        {{S("PCODEMPRESA"), e.codEmpresa}, {S("PNUMNF"), e.numNf}, {S("PSERIE"), e.serie}});
    if (linhas.vazio())
        throw shell::ErroNegocio(S("Nota fiscal %1 sem itens para a NFS-e.").arg(e.numNf));
    const db::Linha &p = linhas.primeira();
    const Decimal v = p.decimal(u"TOTALNF") + p.decimal(u"IRRF") + p.decimal(u"VALORISSRETIDO") +
                      p.decimal(u"VLRRETPISCOFINS") + p.decimal(u"INSSRETIDO");

    const db::Resultado cliente = clientes::registroCliente(cx, e.codCliente);
    auto doCliente = [&](const char *coluna) {
        return cliente.vazio() || !cliente.primeira().temColuna(QString::fromLatin1(coluna))
                   ? QString()
                   : cliente.primeira().texto(QString::fromLatin1(coluna)).trimmed();
    };
    const bool retencao = p.decimal(u"VLRRETPISCOFINS") > Decimal(0) && doCliente("RETEMPISCONFIS") == u"S" &&
                          doCliente("OPTANTESIMPLES") != u"S";

    QString descricao;
    Decimal pis, cofins;
    for (const db::Linha &l : linhas) {
        if (!descricao.isEmpty())
            descricao += S(" /// ");
        descricao += S(" ") + textoQuantidade(l.decimal(u"QUANTIDADE")) + S(" ");
        QString texto = l.texto(u"DESCLIVRE");
        if (l.nulo(u"DESCLIVRE") || texto.isEmpty()) {
            const auto produto = produtos::FLeProduto(cx, l.texto(u"CODPROD"));
            texto = produto ? produto->descricao : QString();
        }
        descricao += texto;
        descricao += S(" - R$") + shell::formataMascara(S("##,###,##0.00"), l.decimal(u"TOTALRATEADO"));
        // Each piece through the setter: a description past its width stops the RPS there.
        rps.PAtribuiDiscriminacao(descricao);
        if (retencao) {
            pis += l.decimal(u"VLRPIS");
            cofins += l.decimal(u"VLRCOFINS");
        }
    }

    rps.PAtribuiValorServicos(TObjRPS::FFormataValor(v));
    rps.PAtribuiValorIr(TObjRPS::FFormataValor(p.decimal(u"IRRF")));
    if (retencao) {
        const db::Resultado t = cx.consultar(S("SELECT PERCCSLL FROM PARATLM"));
        const Decimal perc = t.vazio() ? Decimal(0) : t.primeira().decimal(u"PERCCSLL");
        rps.PAtribuiValorCsll(TObjRPS::FFormataValor(perc * v / Decimal(100)));
    }
    rps.PAtribuiValorIss(TObjRPS::FFormataValor(p.decimal(u"TOTALISS")));
    rps.PAtribuiBaseCalculo(TObjRPS::FFormataValor(p.decimal(u"BASEISS")));
    rps.PAtribuiAliquota(TObjRPS::FFormataAliquota(p.decimal(u"ALIQISS")));
    rps.PAtribuiValorInss(TObjRPS::FFormataValor(p.decimal(u"INSSRETIDO")));
    rps.PAtribuiIssRetido(doCliente("RETEMISS") == u"S" ? S("1") : S("2"));
    rps.PAtribuiItemListaServico(p.texto(u"CODIGOLISTASERVICO").trimmed());
    rps.PAtribuiCodigoTributacaoMunicipio(p.texto(u"CODIGOATIVIDADE").trimmed());
    rps.PAtribuiValorPis(TObjRPS::FFormataValor(pis));
    rps.PAtribuiValorCofins(TObjRPS::FFormataValor(cofins));

    // The recipient: the invoice's own (COMPLNF), else the client's register and its NF-e address.
    const db::Resultado complNf =
        cx.consultar(S("SELECT NOME, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP, CGCCPF, INSCMUNICIPAL, "
                       "PESSOA_FJ, NUMERONFE, "
                       "COMPLEMENTONFE FROM COMPLNF WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                       "SERIE = :PSERIE"),
                     {{S("PCODEMPRESA"), e.codEmpresa}, {S("PNUMNF"), e.numNf}, {S("PSERIE"), e.serie}});
    QMap<QString, QString> t;
    const char *colunas[] = {"NOME", "BAIRRO", "CODCIDADE",     "ESTADO",
                             "CEP",  "CGCCPF", "INSCMUNICIPAL", "PESSOA_FJ"};
    if (!complNf.vazio()) {
        const db::Linha &l = complNf.primeira();
        for (const char *c : colunas)
            t.insert(S(c), l.texto(QString::fromLatin1(c)).trimmed());
        t.insert(S("ENDERECO"), l.texto(u"ENDERECO").trimmed());
        t.insert(kNumeroNFe, l.texto(u"NUMERONFE").trimmed());
        t.insert(kComplementoNFe, l.texto(u"COMPLEMENTONFE").trimmed());
    } else {
        for (const char *c : colunas)
            t.insert(S(c), doCliente(c));
        const EnderecoNFe n = FEnderecoNFe(cx, e.codCliente);
        t.insert(S("ENDERECO"), n.endereco.trimmed());
        t.insert(kNumeroNFe, n.numero.trimmed());
        t.insert(kComplementoNFe, n.complemento.trimmed());
    }
    // The registers may keep CPF, CNPJ and CEP formatted; the RPS takes their digits.
    const QString documento = shell::FSomenteNumeros(t.value(S("CGCCPF")));
    if (t.value(S("PESSOA_FJ")) == u"F")
        rps.PAtribuiCPFTomador(documento);
    else
        rps.PAtribuiCNPJTomador(documento);
    rps.PAtribuiInscricaoMunicipalTomador(t.value(S("INSCMUNICIPAL")));
    rps.PAtribuiRazaoSocialTomador(t.value(S("NOME")));
    rps.PAtribuiBairroTomador(t.value(S("BAIRRO")));
    rps.PAtribuiUFTomador(t.value(S("ESTADO")));
    rps.PAtribuiCEPTomador(shell::FSomenteNumeros(t.value(S("CEP"))));
    rps.PAtribuiEnderecoTomador(t.value(S("ENDERECO")));
    rps.PAtribuiNumeroTomador(t.value(kNumeroNFe));
    rps.PAtribuiComplementoTomador(t.value(kComplementoNFe));
    if (const auto m = cadastros::FMunicipioDaCidade(cx, t.value(S("CODCIDADE")))) {
        rps.PAtribuiCodigoMunicipioTomador(m->codMunicipio);
        rps.PAtribuiCodigoSIAFICliente(m->codSiafi);
        rps.PAtribuiNomeMunicipioCliente(m->cidade);
    }
    const db::Resultado filial =
        cx.consultar(S("SELECT CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                     {{S("PCODEMPRESA"), e.codEmpresa}});
    if (!filial.vazio())
        if (const auto m =
                cadastros::FMunicipioDaCidade(cx, filial.primeira().texto(u"CODCIDADE").trimmed())) {
            rps.PAtribuiCodigoMunicipioServico(m->codMunicipio);
            rps.PAtribuiCodigoSIAFIFilial(m->codSiafi);
            rps.PAtribuiNomeMunicipioFilial(m->cidade);
        }
    return rps;
}

ResultadoEnvio FGeraNFSe(db::Conexao &cx, const EntradaNFSe &e, IEmissorNFSe &nfse, IDesfazFaturamento &d)
{
    QString erro;
    try {
        const TObjRPS rps = FMontaRPS(cx, e);
        return {true, false, nfse.PGeraNFSe(cx, e.codEmpresa, rps)};
    } catch (const shell::ErroNegocio &x) {
        erro = x.texto();
    } catch (const std::exception &x) {
        erro = QString::fromUtf8(x.what());
    }
    desfaz(cx, d, FArgumentosDesfaz(e.codEmpresa, e.serie, e.numNf, e.codPedido, false, true));
    return {false, true, erro};
}

void PEnviaImprimeNFSe(db::Conexao &cx, const QString &codEmpresa, const QString &numNf, const QString &serie,
                       bool enviaEmail, IEmissorNFSe &nfse)
{
    const db::Resultado r =
        cx.consultar(S("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                       "AND SERIE = :PSERIE"),
                     {{S("PCODEMPRESA"), codEmpresa}, {S("PNUMNF"), numNf}, {S("PSERIE"), serie}});
    const QString numero = r.vazio() ? QString() : r.primeira().texto(u"NUMERONFSE").trimmed();
    if (enviaEmail)
        nfse.PEnviaEmailNFSe(codEmpresa, QString(), numero, numNf, serie);
    nfse.PImprimeNFSe(codEmpresa, QString(), numero, numNf, serie);
}

} // namespace faturamento
