#include "nfse/impressao/ImprimeNFSe.h"

#include "clients/AcessoCliente.h"
#include "nfe/servicos/FuncoesNFe.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/VlrExtenso.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>
#include <vector>

namespace nfse {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString kMascaraValor = QStringLiteral("##,###,##0.00");
const QString kStatusGravada = QStringLiteral("5");

// The views read per NFS-e: each section of the printout reads its own ("DvNota_0", ...).
const QStringList &visoesPorNFSe()
{
    static const QStringList v{S("DVNOTA"), S("DVCLIENTE"), S("DVPRODUTODETALHE")};
    return v;
}

// A column's printed text: amounts by the printout's mask, dates as the clerk reads them.
QString textoColuna(const db::Valor &v)
{
    if (std::holds_alternative<Decimal>(v))
        return shell::formataMascara(kMascaraValor, std::get<Decimal>(v));
    if (std::holds_alternative<double>(v))
        return shell::formataMascara(kMascaraValor, Decimal::doDouble(std::get<double>(v)));
    if (std::holds_alternative<QDate>(v))
        return std::get<QDate>(v).toString(QStringLiteral("dd/MM/yyyy"));
    if (std::holds_alternative<QDateTime>(v))
        return std::get<QDateTime>(v).toString(QStringLiteral("dd/MM/yyyy"));
    return db::paraTexto(v).trimmed();
}

// Every column of the rows, in the order read.
impressao::VisaoRelatorio visaoDe(const db::Resultado &r, QStringList extras = {})
{
    QStringList colunas = r.colunas() ? r.colunas()->nomes() : QStringList{};
    colunas += extras;
    impressao::VisaoRelatorio v(colunas);
    for (const db::Linha &l : r) {
        impressao::LinhaRelatorio &nova = v.novaLinha();
        for (int i = 0; i < l.quantidade(); ++i)
            impressao::defineValor(nova, l.colunas().nomes().at(i), textoColuna(l.valor(i)));
    }
    return v;
}

QString valorLinha(const impressao::VisaoRelatorio &v, int linha, const char *coluna)
{
    return v.valor(linha, QString::fromLatin1(coluna));
}

// The quantity as the description writes it: "1", "1,5".
QString textoQuantidade(const Decimal &q)
{
    return shell::formataMascara(QStringLiteral("0.######"), q);
}

} // namespace

TDmImprimeNFSe::TDmImprimeNFSe(db::Conexao &conexao)
    : PastaRelatorios(impressao::FPastaRelatorios(QCoreApplication::applicationDirPath())), m_conexao(conexao)
{
}

namespace {

// The printout's filters over LOTENFSE (aliased L), each value bound.
struct Filtros
{
    QString sql;
    std::vector<std::pair<QString, db::Valor>> parametros;
};

Filtros filtrosDe(const TDmImprimeNFSe &dm)
{
    Filtros f;
    f.parametros = {{S("PCODEMPRESA"), dm.CodEmpresa}, {S("PSTATUS"), kStatusGravada}};
    if (!dm.Lote.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 lote = dm.Lote.trimmed().toLongLong(&ok);
        if (!ok)
            throw shell::ErroNegocio(S("Lote de NFS-e inválido: %1").arg(dm.Lote.trimmed()));
        f.sql += S(" AND L.LOTE = :PLOTE");
        f.parametros.push_back({S("PLOTE"), std::int64_t(lote)});
    }
    if (!dm.NumeroNFSe.isEmpty()) {
        f.sql += S(" AND L.NUMERONFSE = :PNUMERONFSE");
        f.parametros.push_back({S("PNUMERONFSE"), dm.NumeroNFSe});
    }
    if (!dm.NumNFInicial.isEmpty() && !dm.NumNFFinal.isEmpty()) {
        f.sql += S(" AND L.NUMNF BETWEEN :PNUMNFINICIAL AND :PNUMNFFINAL");
        f.parametros.push_back({S("PNUMNFINICIAL"), dm.NumNFInicial});
        f.parametros.push_back({S("PNUMNFFINAL"), dm.NumNFFinal});
    }
    if (!dm.SerieNF.isEmpty()) {
        f.sql += S(" AND L.SERIENF = :PSERIENF");
        f.parametros.push_back({S("PSERIENF"), dm.SerieNF});
    }
    return f;
}

const QString kDeLoteGravado = QStringLiteral(
    " FROM LOTENFSE L INNER JOIN COMPLNFSE C ON C.CODEMPRESA = L.CODEMPRESA AND C.LOTE = L.LOTE "
    "WHERE L.CODEMPRESA = :PCODEMPRESA AND L.STATUS = :PSTATUS");

} // namespace

void TDmImprimeNFSe::PImprimeNFSe(const QString &codEmpresa, const QString &lote, const QString &numeroNfse,
                                  const QString &numNf, const QString &serie, ISaidaImpressaoNFSe &saida)
{
    CodEmpresa = codEmpresa;
    Lote = lote;
    NumeroNFSe = numeroNfse;
    NumNFInicial = numNf;
    NumNFFinal = numNf;
    SerieNF = serie;
    PImprime(saida);
}

void TDmImprimeNFSe::PImprime(ISaidaImpressaoNFSe &saida)
{
    if (CodEmpresa.trimmed().isEmpty()) {
        saida.informa(kMsgFilialNaoInformadaNFSe);
        return;
    }
    PAbreDatasets();
    if (sdsNFSE.linhas.empty())
        return;
    saida.imprime(FModeloRelatorio(), FDadosRelatorio());
}

void TDmImprimeNFSe::PGeraPDFNFSe(const QString &codEmpresa, const QString &numeroNfse, const QString &numNf,
                                  const QString &serie, const QString &arquivoPdf)
{
    if (codEmpresa.trimmed().isEmpty())
        throw shell::ErroNegocio(kMsgFilialNaoInformadaNFSe);
    if (numeroNfse.trimmed().isEmpty())
        throw shell::ErroNegocio(kMsgNumeroNFSeNaoInformado);
    if (numNf.trimmed().isEmpty())
        throw shell::ErroNegocio(kMsgNumeroNFNaoInformadoNFSe);
    CodEmpresa = codEmpresa;
    NumeroNFSe = numeroNfse;
    NumNFInicial = numNf;
    NumNFFinal = numNf;
    SerieNF = serie;
    PAbreDatasets();
    impressao::FGeraPdfRelatorio(arquivoPdf, FModeloRelatorio(), FDadosRelatorio());
}

void TDmImprimeNFSe::PAbreDatasets()
{
    PAbreNFSe();
    PAbreFilial();
    PAbreCliente();
    PAbreParametros();
    PAbreProdutoDetalhe();
}

void TDmImprimeNFSe::PAbreNFSe()
{
    const Filtros f = filtrosDe(*this);
    // The invoice prints only once its NFS-e number was recorded on it.
    const db::Resultado r = m_conexao.consultarComPresentes(
        S("SELECT L.CODEMPRESA, L.NUMERONFSE, L.CODIGOVERIFICACAO, L.TIPOPEDIDO, L.CODPEDIDO, L.TIPODOCTO, "
          "L.CODDOCTO, N.NUMNF, N.SERIE, N.DT_EMISSAO, N.CODCLIENTE, N.ALIQUOTASISS, N.BASEISS, N.TOTALISS, "
          "N.TOTALNF, N.VALORISSRETIDO, N.OBSERVACAO, N.DADOSADIC, "
          "COALESCE(N.TOTALNF, 0) + COALESCE(N.IRRF, 0) + COALESCE(N.VALORISSRETIDO, 0) + "
          "COALESCE(N.VLRRETPISCOFINS, 0) + COALESCE(N.INSSRETIDO, 0) AS TOTALBRUTO, "
          "COALESCE(N.IRRF, 0) + COALESCE(N.VLRRETPISCOFINS, 0) + COALESCE(N.INSSRETIDO, 0) AS RETENCOES, "
          "N.CANCELADO AS CANCELADONF") +
            kDeLoteGravado.section(S(" WHERE "), 0, 0) +
            S(" INNER JOIN NFSAIDC N ON N.CODEMPRESA = L.CODEMPRESA AND N.NUMNF = L.NUMNF AND N.SERIE = "
              "L.SERIENF AND N.TIPOPEDIDO = L.TIPOPEDIDO AND N.CODPEDIDO = L.CODPEDIDO AND N.CODCLIENTE = "
              "L.CODCLIENTE AND N.NUMERONFSE = L.NUMERONFSE WHERE ") +
            kDeLoteGravado.section(S(" WHERE "), 1) + f.sql + S(" ORDER BY L.LOTE, L.NUMERORPS"),
        f.parametros);
    sdsNFSE = visaoDe(r, {S("DESCRICAOSERVICO"), S("VALOREXTENSO"), S("VENCIMENTOS_RECEBER")});
    // The amount in words reads the stored value, not its printed text.
    m_totaisNf.clear();
    for (const db::Linha &l : r)
        m_totaisNf.push_back(l.decimal(u"TOTALNF"));
    PMontaDescricaoServico();
    PPreencheValorExtenso();
    PMontaVencimentosReceber();
}

void TDmImprimeNFSe::PMontaDescricaoServico()
{
    for (std::size_t i = 0; i < sdsNFSE.linhas.size(); ++i) {
        const int n = int(i);
        const bool documento =
            !valorLinha(sdsNFSE, n, "TIPODOCTO").isEmpty() && !valorLinha(sdsNFSE, n, "CODDOCTO").isEmpty();
        const db::Resultado itens = m_conexao.consultar(
            S("SELECT I.QUANTIDADE, I.TOTALRATEADO, P.DESCRICAO, D.DESCLIVRE FROM NFSAIDI I "
              "LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
              "LEFT JOIN PRDNCAD D ON D.CODEMPRESA = I.CODEMPRESA AND D.TIPOPEDIDO = I.TIPOPEDIDO AND "
              "D.CODPEDIDO = I.CODPEDIDO AND D.CODPROD = I.CODPROD "
              "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.NUMNF = :PNUMNF AND I.SERIE = :PSERIE "
              "ORDER BY I.CODPROD, I.CODGRADE"),
            {{S("PCODEMPRESA"), valorLinha(sdsNFSE, n, "CODEMPRESA")},
             {S("PNUMNF"), valorLinha(sdsNFSE, n, "NUMNF")},
             {S("PSERIE"), valorLinha(sdsNFSE, n, "SERIE")}});
        QString descricao;
        for (const db::Linha &item : itens) {
            const QString livre = item.texto(u"DESCLIVRE").trimmed();
            descricao += QLatin1Char(' ') + textoQuantidade(item.decimal(u"QUANTIDADE")) + QLatin1Char(' ') +
                         (livre.isEmpty() ? item.texto(u"DESCRICAO").trimmed() : livre);
            if (!documento)
                descricao += S(" - R$") +
                             shell::formataMascara(kMascaraValor, item.decimal(u"TOTALRATEADO")) +
                             QLatin1Char('\r');
        }
        descricao = shell::FSubstituiTexto(descricao, S("\r\n"), S(" / "));
        descricao = shell::FSubstituiTexto(descricao, S("\r"), S(" / "));
        impressao::defineValor(sdsNFSE.linhas[i], S("DESCRICAOSERVICO"), descricao.left(2000));
    }
}

void TDmImprimeNFSe::PPreencheValorExtenso()
{
    for (std::size_t i = 0; i < sdsNFSE.linhas.size() && i < m_totaisNf.size(); ++i) {
        QString texto;
        try {
            shell::TVlrExtenso extenso;
            extenso.setValor(m_totaisNf[i]);
            texto = extenso.Texto();
        } catch (const shell::ErroNegocio &) {
            // A negative or absurd total prints with no words rather than stopping the printout.
        }
        impressao::defineValor(sdsNFSE.linhas[i], S("VALOREXTENSO"), texto.left(500));
    }
}

void TDmImprimeNFSe::PMontaVencimentosReceber()
{
    for (std::size_t i = 0; i < sdsNFSE.linhas.size(); ++i) {
        const int n = int(i);
        const QString empresa = valorLinha(sdsNFSE, n, "CODEMPRESA"), numNf = valorLinha(sdsNFSE, n, "NUMNF"),
                      serie = valorLinha(sdsNFSE, n, "SERIE");
        // An invoice that is also a live NF-e has its due dates on the DANFE.
        const bool nfeEmitida =
            valorLinha(sdsNFSE, n, "CANCELADONF") != u"S" &&
            !m_conexao
                 .consultar(
                     S("SELECT FIRST 1 1 AS HA FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                       ":PNUMNF AND SERIE = :PSERIE"),
                     {{S("PCODEMPRESA"), empresa}, {S("PNUMNF"), numNf}, {S("PSERIE"), serie}})
                 .vazio();
        if (nfeEmitida)
            continue;
        // An invoice of several orders bills its receivables as "VP" + its number.
        const bool variosPedidos =
            !m_conexao
                 .consultar(
                     S("SELECT FIRST 1 1 AS HA FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                       ":PNUMNF AND SERIE = :PSERIE"),
                     {{S("PCODEMPRESA"), empresa}, {S("PNUMNF"), numNf}, {S("PSERIE"), serie}})
                 .vazio();
        const QString documento =
            variosPedidos ? S("VP") + numNf
                          : valorLinha(sdsNFSE, n, "TIPOPEDIDO") + valorLinha(sdsNFSE, n, "CODPEDIDO");
        const db::Resultado titulos = m_conexao.consultar(
            S("SELECT NUMDOCORIG, DT_VENCIMENTO, VALORDOCTO FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND "
              "CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG ORDER BY DT_VENCIMENTO, CODDOCTO"),
            {{S("PCODEMPRESA"), empresa},
             {S("PCODCLIENTE"), valorLinha(sdsNFSE, n, "CODCLIENTE")},
             {S("PNUMDOCORIG"), documento}});
        QString vencimentos;
        for (const db::Linha &t : titulos) {
            if (!vencimentos.isEmpty())
                vencimentos += S("; ");
            vencimentos += t.data(u"DT_VENCIMENTO").toString(S("dd/MM/yyyy")) + S("  -  R$") +
                           shell::formataMascara(S("###,###,##0.00"), t.decimal(u"VALORDOCTO"));
        }
        if (!vencimentos.isEmpty())
            impressao::defineValor(sdsNFSE.linhas[i], S("VENCIMENTOS_RECEBER"), vencimentos.left(500));
    }
}

void TDmImprimeNFSe::PAbreFilial()
{
    sdsFILIAL = visaoDe(m_conexao.consultar(S("SELECT * FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                                            {{S("PCODEMPRESA"), CodEmpresa}}));
}

void TDmImprimeNFSe::PAbreCliente()
{
    // The taker as written on the invoice (COMPLNF) over the client's master data; an invoice without
    // complement (the ones the return processing creates) prints the master data alone.
    sdsCLIENTE = impressao::VisaoRelatorio();
    std::set<QString> colunas;
    const auto acrescenta = [&](impressao::LinhaRelatorio &linha, const db::Linha &l) {
        for (int c = 0; c < l.quantidade(); ++c) {
            const QString nome = l.colunas().nomes().at(c);
            impressao::defineValor(linha, nome, textoColuna(l.valor(c)));
            if (colunas.insert(nome.toUpper()).second)
                sdsCLIENTE.colunas << nome.toUpper();
        }
    };
    std::vector<impressao::LinhaRelatorio> linhas;
    for (std::size_t i = 0; i < sdsNFSE.linhas.size(); ++i) {
        const int n = int(i);
        impressao::LinhaRelatorio linha;
        impressao::defineValor(linha, S("NUMERONFSE"), valorLinha(sdsNFSE, n, "NUMERONFSE"));
        colunas.insert(S("NUMERONFSE"));
        const QString codCliente = valorLinha(sdsNFSE, n, "CODCLIENTE");
        const db::Resultado cliente = clientes::registroCliente(m_conexao, codCliente);
        if (!cliente.vazio())
            acrescenta(linha, cliente.primeira());
        const db::Resultado comp = m_conexao.consultar(
            S("SELECT * FROM COMPCLIE WHERE CODCLIENTE = :PCODCLIENTE"), {{S("PCODCLIENTE"), codCliente}});
        if (!comp.vazio())
            acrescenta(linha, comp.primeira());
        const db::Resultado nota =
            m_conexao.consultar(S("SELECT FIRST 1 NOME, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP, CGCCPF, "
                                  "INSCEST, INSCMUNICIPAL, "
                                  "PESSOA_FJ, FONE, EMAIL, CODPAIS, ENDERECO AS ENDERECONFE, NUMERONFE, "
                                  "COMPLEMENTONFE FROM COMPLNF "
                                  "WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                                {{S("PCODEMPRESA"), valorLinha(sdsNFSE, n, "CODEMPRESA")},
                                 {S("PNUMNF"), valorLinha(sdsNFSE, n, "NUMNF")},
                                 {S("PSERIE"), valorLinha(sdsNFSE, n, "SERIE")}});
        if (!nota.vazio())
            acrescenta(linha, nota.primeira());
        QString cidade;
        if (const auto m = cadastros::FMunicipioDaCidade(m_conexao, linha[S("CODCIDADE")]))
            cidade = m->cidade.trimmed();
        impressao::defineValor(linha, S("CIDADE"), cidade);
        colunas.insert(S("CIDADE"));
        linhas.push_back(std::move(linha));
    }
    sdsCLIENTE.colunas.prepend(S("NUMERONFSE"));
    sdsCLIENTE.colunas << S("CIDADE");
    sdsCLIENTE.colunas.removeDuplicates();
    for (impressao::LinhaRelatorio &l : linhas) {
        impressao::LinhaRelatorio &nova = sdsCLIENTE.novaLinha();
        for (const auto &[c, v] : l)
            nova[c] = v;
    }
}

void TDmImprimeNFSe::PAbreParametros()
{
    const db::Resultado para =
        m_conexao.consultar(S("SELECT PORTALFISCAL, LOGOTIPO FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA"),
                            {{S("PCODEMPRESA"), CodEmpresa}});
    sdsPARANFSE = visaoDe(para);
    // The logo's picture reaches the layout as base64 (the views hold texts).
    for (int i = 0; i < int(sdsPARANFSE.linhas.size()); ++i)
        impressao::defineValor(sdsPARANFSE.linhas[std::size_t(i)], S("LOGOTIPO"),
                               QString::fromLatin1(para[i].bytes(u"LOGOTIPO").toBase64()));
    sdsPARANFE = visaoDe(
        m_conexao.consultar(S("SELECT URLCONSKVZINFORMATICA FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"),
                            {{S("PCODEMPRESA"), CodEmpresa}}));
}

void TDmImprimeNFSe::PAbreProdutoDetalhe()
{
    const Filtros f = filtrosDe(*this);
    const db::Resultado r = m_conexao.consultarComPresentes(
        S("SELECT DISTINCT L.NUMERONFSE, PD.CODIGOATIVIDADE, LS.DESCRICAOATIVIDADE, PD.CODIGOLISTASERVICO, "
          "LS.DESCRICAOLISTASERVICO") +
            kDeLoteGravado.section(S(" WHERE "), 0, 0) +
            S(" INNER JOIN NFSAIDI I ON I.CODEMPRESA = L.CODEMPRESA AND I.NUMNF = L.NUMNF AND I.SERIE = "
              "L.SERIENF LEFT JOIN PRODUTODETALHE PD ON PD.CODPROD = I.CODPROD LEFT JOIN LISTASERVICOSNFSE "
              "LS "
              "ON LS.CODIGOATIVIDADE = PD.CODIGOATIVIDADE AND LS.CODIGOLISTASERVICO = PD.CODIGOLISTASERVICO "
              "WHERE ") +
            kDeLoteGravado.section(S(" WHERE "), 1) + f.sql +
            S(" AND (COALESCE(L.TIPODOCTO, '') = '' OR COALESCE(L.CODDOCTO, '') = '')"),
        f.parametros);
    sdsPRODUTODETALHE = visaoDe(r);
    sdsPRODUTODETALHE.colunas = QStringList{S("NUMERONFSE"), S("CODIGOATIVIDADE"), S("DESCRICAOATIVIDADE"),
                                            S("CODIGOLISTASERVICO"), S("DESCRICAOLISTASERVICO")};
    // The document road's NFS-e are always the same service.
    for (std::size_t i = 0; i < sdsNFSE.linhas.size(); ++i) {
        const int n = int(i);
        if (valorLinha(sdsNFSE, n, "TIPODOCTO").isEmpty() || valorLinha(sdsNFSE, n, "CODDOCTO").isEmpty())
            continue;
        impressao::LinhaRelatorio &l = sdsPRODUTODETALHE.novaLinha();
        impressao::defineValor(l, S("NUMERONFSE"), valorLinha(sdsNFSE, n, "NUMERONFSE"));
        impressao::defineValor(l, S("CODIGOATIVIDADE"), kCodigoAtividadeDocumento);
        impressao::defineValor(l, S("DESCRICAOATIVIDADE"), kDescricaoAtividadeDocumento);
        impressao::defineValor(l, S("CODIGOLISTASERVICO"), kCodigoListaServicoDocumento);
        impressao::defineValor(l, S("DESCRICAOLISTASERVICO"), kDescricaoListaServicoDocumento);
    }
}

QString TDmImprimeNFSe::FExibeListaServico()
{
    const db::Resultado r =
        m_conexao.consultar(S("SELECT PREFEITURA FROM PARANFSE WHERE CODEMPRESA = :PCODEMPRESA"),
                            {{S("PCODEMPRESA"), CodEmpresa}});
    const std::int64_t prefeitura = r.vazio() ? -1 : r.primeira().inteiro(u"PREFEITURA");
    return prefeitura == 1 || prefeitura == 3 ? S("N") : S("S");
}

impressao::DadosRelatorio TDmImprimeNFSe::FDadosRelatorio()
{
    impressao::DadosRelatorio d;
    d.visao(S("DvFilial")) = sdsFILIAL;
    d.visao(S("DvParaNFSe")) = sdsPARANFSE;
    d.visao(S("DvParaNFe")) = sdsPARANFE;
    const QString exibe = FExibeListaServico();
    d.defineParametro(S("ExibirListaServico"), exibe);
    // The layout has no conditions: the service-list block prints its caption and rows only when shown.
    d.defineParametro(S("TituloListaServico"), exibe == u"S" ? S("Item da Lista de Serviços") : QString());
    const auto daNota = [](const impressao::VisaoRelatorio &v, const QString &numero) {
        impressao::VisaoRelatorio s(v.colunas);
        for (const impressao::LinhaRelatorio &l : v.linhas) {
            const auto it = l.find(S("NUMERONFSE"));
            if (it != l.end() && it->second == numero)
                s.linhas.push_back(l);
        }
        return s;
    };
    // Only what a section prints: with no NFS-e the layout still renders once, empty.
    const int quantidade = std::max<int>(1, int(sdsNFSE.linhas.size()));
    for (int i = 0; i < quantidade; ++i) {
        const QString sufixo = S("_%1").arg(i);
        impressao::VisaoRelatorio nota(sdsNFSE.colunas);
        if (i < int(sdsNFSE.linhas.size()))
            nota.linhas.push_back(sdsNFSE.linhas[std::size_t(i)]);
        const QString numero = nota.valor(0, S("NUMERONFSE"));
        d.visao(S("DvNota") + sufixo) = nota;
        impressao::VisaoRelatorio cliente = daNota(sdsCLIENTE, numero);
        if (i >= int(sdsNFSE.linhas.size()))
            cliente.linhas.clear();
        d.visao(S("DvCliente") + sufixo) = cliente;
        impressao::VisaoRelatorio detalhe = daNota(sdsPRODUTODETALHE, numero);
        if (i >= int(sdsNFSE.linhas.size()))
            detalhe.linhas.clear();
        // An item with no activity code prints no empty line.
        std::erase_if(detalhe.linhas, [](const impressao::LinhaRelatorio &l) {
            const auto a = l.find(S("CODIGOATIVIDADE")), c = l.find(S("CODIGOLISTASERVICO"));
            return (a == l.end() || a->second.isEmpty()) && (c == l.end() || c->second.isEmpty());
        });
        d.visao(S("DvProdutoDetalhe") + sufixo) = detalhe;
        impressao::VisaoRelatorio lista(QStringList{S("CODIGOLISTASERVICO"), S("DESCRICAOLISTASERVICO")});
        if (exibe == u"S")
            for (const impressao::LinhaRelatorio &l : detalhe.linhas) {
                const auto codigo = l.find(S("CODIGOLISTASERVICO"));
                if (codigo == l.end() || codigo->second.isEmpty())
                    continue;
                impressao::LinhaRelatorio &nova = lista.novaLinha();
                nova[S("CODIGOLISTASERVICO")] = codigo->second;
                nova[S("DESCRICAOLISTASERVICO")] = l.at(S("DESCRICAOLISTASERVICO"));
            }
        d.visao(S("DvListaServico") + sufixo) = lista;
    }
    return d;
}

impressao::ModeloRelatorio TDmImprimeNFSe::FModeloRelatorio()
{
    const impressao::ModeloRelatorio um = impressao::FCarregaModelo(
        PastaRelatorios, kModeloImpressaoNFSe, {{kModeloImpressaoNFSe, modeloImpressaoNFSePadrao()}});
    impressao::ModeloRelatorio m =
        impressao::FLeModelo(um.nome, FModeloPorNFSe(um.texto, std::max<int>(1, int(sdsNFSE.linhas.size()))));
    // The preview's title.
    m.nome = kTituloImpressaoNFSe;
    return m;
}

namespace {

QJsonValue renomeiaVisoes(const QJsonValue &v, const QString &sufixo)
{
    static const QRegularExpression marca(
        QStringLiteral("\\{\\s*(DvNota|DvCliente|DvProdutoDetalhe|DvListaServico)\\s*\\."),
        QRegularExpression::CaseInsensitiveOption);
    if (v.isArray()) {
        QJsonArray a;
        for (const QJsonValue &e : v.toArray())
            a.append(renomeiaVisoes(e, sufixo));
        return a;
    }
    if (!v.isObject())
        return v;
    QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == u"texto" && it.value().isString()) {
            QString t = it.value().toString();
            t.replace(marca, S("{\\1") + sufixo + S("."));
            it.value() = t;
        } else if (it.key() == u"visao" && it.value().isString()) {
            const QString nome = it.value().toString().trimmed();
            if (visoesPorNFSe().contains(nome.toUpper()) || nome.toUpper() == u"DVLISTASERVICO")
                it.value() = nome + sufixo;
        } else if (it.value().isArray() || it.value().isObject()) {
            it.value() = renomeiaVisoes(it.value(), sufixo);
        }
    }
    return o;
}

} // namespace

QByteArray FModeloPorNFSe(const QByteArray &modelo, int quantidade)
{
    QJsonObject raiz = QJsonDocument::fromJson(modelo).object();
    QJsonArray secoesModelo;
    if (raiz.contains(S("secoes")))
        secoesModelo = raiz.value(S("secoes")).toArray();
    else
        secoesModelo.append(QJsonObject{{S("elementos"), raiz.value(S("elementos"))}});
    QJsonArray secoes;
    for (int i = 0; i < quantidade; ++i)
        for (const QJsonValue &s : secoesModelo)
            secoes.append(renomeiaVisoes(s, S("_%1").arg(i)));
    raiz.remove(S("elementos"));
    raiz.insert(S("secoes"), secoes);
    return QJsonDocument(raiz).toJson(QJsonDocument::Compact);
}

QString FArquivoPdfNFSe(const QString &pasta, const QString &numeroNfse)
{
    // The number comes from the city's answer: only its digits name the file.
    const QString digitos = nfe::FSomenteNumerosNFe(numeroNfse);
    if (digitos.isEmpty())
        throw shell::ErroNegocio(kMsgNumeroNFSeNaoInformado);
    return pasta + QLatin1Char('/') + S("nfse_") + digitos + S(".pdf");
}

} // namespace nfse
