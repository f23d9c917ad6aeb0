#include "NotasReceber.h"

#include "nfe/servicos/FuncoesNFe.h"
#include "products/LinhaFilialProduto.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/Transferencias.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/SeriesTransferencia.h"
#include "shell/nucleo/ErroNegocio.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString digitos(const QString &s)
{
    QString r;
    for (const QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

std::vector<std::pair<QString, db::Valor>> chave(const NotaSaidaTransf &n)
{
    return {
        {QStringLiteral("E"), n.codEmpresa}, {QStringLiteral("N"), n.numNf}, {QStringLiteral("S"), n.serie}};
}

} // namespace

QString NotaSaidaTransf::chave() const
{
    return FChaveNotaTransferencia(codEmpresa, numNf, serie);
}

QString FMensagemTransferenciaJaRecebida()
{
    return S("Esta nota de transferência já foi recebida por outra entrada.");
}

shell::Recusa FPesquisaNotasReceber(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const FiltroNotasReceber &filtro, std::vector<NotaReceber> &notas)
{
    notas.clear();
    // Without the branch's CNPJ every branch's invoices would be listed, whoever they were sent to.
    const QString cnpj = cadastros::FCnpjFilial(conexao, sessao.CodEmpresaAtual);
    if (cnpj.isEmpty())
        return shell::Recusa::de(S("A filial %1 não tem CNPJ cadastrado: não é possível saber quais notas "
                                   "de transferência são destinadas a ela.")
                                     .arg(sessao.CodEmpresaAtual));
    QString sql = QStringLiteral(
        "SELECT NFSAIDC.CODEMPRESA, NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, "
        "NFSAIDC.TOTALNF, CLIENTE.CGCCPF, CDOPERC.CODOPER || '-' || CDOPERC.DESCRICAO AS OPERACAO "
        "FROM NFSAIDC "
        "INNER JOIN CDOPERC ON (CDOPERC.CODOPER = NFSAIDC.CODOPER) AND (CDOPERC.TRANSFENTREFILIAIS = 1) "
        "INNER JOIN CLIENTE ON (CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE) "
        "INNER JOIN COMPLNF ON (COMPLNF.CODEMPRESA = NFSAIDC.CODEMPRESA) "
        "AND (COMPLNF.NUMNF = NFSAIDC.NUMNF) AND (COMPLNF.SERIE = NFSAIDC.SERIE) "
        "AND (CHAR_LENGTH(COMPLNF.XMLNAOASSINADO) > 0) "
        "WHERE (COALESCE(NULLIF(TRIM(NFSAIDC.CANCELADO), ''), 'N') = 'N') "
        "AND (NFSAIDC.TIPOPEDIDO = '51') AND (NFSAIDC.CODEMPRESA <> :PCODEMPRESA) "
        "AND (COALESCE(NFSAIDC.NFTRANSF, 'N') <> 'S') "
        "AND (NFSAIDC.DT_EMISSAO BETWEEN :PINI AND :PFIM)");
    std::vector<std::pair<QString, db::Valor>> p{
        {QStringLiteral("PCODEMPRESA"), FCodigoPreenchido(sessao.CodEmpresaAtual, 2)},
        {QStringLiteral("PINI"), filtro.inicio.isValid() ? filtro.inicio : QDate(1950, 1, 1)},
        {QStringLiteral("PFIM"), filtro.fim.isValid() ? filtro.fim : QDate(2999, 1, 1)}};
    if (!filtro.codEmpresa.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (NFSAIDC.CODEMPRESA = :PORIGEM)");
        p.push_back({QStringLiteral("PORIGEM"), FCodigoPreenchido(filtro.codEmpresa, 2)});
    }
    if (!filtro.codOper.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (NFSAIDC.CODOPER = :POPER)");
        p.push_back({QStringLiteral("POPER"), FCodigoPreenchido(filtro.codOper, 3)});
    }
    sql += QStringLiteral(" ORDER BY NFSAIDC.DT_EMISSAO DESC, NFSAIDC.NUMNF DESC");
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p)) {
        // The recipient compared by its digits: the register may keep the CNPJ punctuated.
        if (digitos(l.texto(u"CGCCPF")) != cnpj)
            continue;
        NotaReceber n;
        n.nota = {l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NUMNF").trimmed(), l.texto(u"SERIE").trimmed()};
        n.emissao = l.data(u"DT_EMISSAO");
        n.total = l.decimal(u"TOTALNF");
        n.operacao = l.texto(u"OPERACAO").trimmed();
        notas.push_back(std::move(n));
    }
    if (notas.empty())
        return shell::Recusa::de(S("Não há notas a serem importadas com os filtros informados."));
    return {};
}

std::vector<ItemNotaReceber> FItensNotaReceber(db::Conexao &conexao, const NotaSaidaTransf &nota)
{
    std::vector<ItemNotaReceber> itens;
    for (const db::Linha &l : conexao.consultarComPresentes(
             QStringLiteral(
                 "SELECT NFSAIDI.CODPROD, PRODUTO.DESCRICAO, NFSAIDI.QUANTIDADE, NFSAIDI.PRECOUNIT, "
                 "NFSAIDI.UNIDADESAIDA, NFSAIDI.CFOP FROM NFSAIDI INNER JOIN PRODUTO ON (PRODUTO.CODPROD = "
                 "NFSAIDI.CODPROD) WHERE NFSAIDI.CODEMPRESA = :E AND NFSAIDI.NUMNF = :N AND NFSAIDI.SERIE = "
                 ":S "
                 "ORDER BY NFSAIDI.CODPROD"),
             chave(nota))) {
        ItemNotaReceber i;
        i.codProd = l.texto(u"CODPROD").trimmed();
        i.descricao = l.texto(u"DESCRICAO").trimmed();
        i.unidade = l.texto(u"UNIDADESAIDA").trimmed();
        i.cfop = l.texto(u"CFOP").trimmed();
        i.quantidade = l.decimal(u"QUANTIDADE");
        i.precoUnit = l.decimal(u"PRECOUNIT");
        i.total = i.quantidade * i.precoUnit;
        itens.push_back(std::move(i));
    }
    return itens;
}

std::vector<std::pair<QString, QString>> FFiliaisOrigem(db::Conexao &conexao, const QString &codEmpresa)
{
    std::vector<std::pair<QString, QString>> r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA <> :E ORDER BY "
                            "CODEMPRESA"),
             {{QStringLiteral("E"), FCodigoPreenchido(codEmpresa, 2)}}))
        r.emplace_back(l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NOMEEMPRESA").trimmed());
    return r;
}

std::vector<std::pair<QString, QString>> FOperacoesTransferencia(db::Conexao &conexao)
{
    std::vector<std::pair<QString, QString>> r;
    for (const db::Linha &l : conexao.consultar(QStringLiteral(
             "SELECT CODOPER, DESCRICAO FROM CDOPERC WHERE COALESCE(NULLIF(TRIM(GERAREC), ''), 'N') = 'N' "
             "AND COALESCE(NULLIF(TRIM(GERACTB), ''), 'N') = 'N' AND COALESCE(NULLIF(TRIM(GERAPAGAR), ''), "
             "'N') = 'N' AND TRANSFENTREFILIAIS = 1 ORDER BY CODOPER")))
        r.emplace_back(l.texto(u"CODOPER").trimmed(), l.texto(u"DESCRICAO").trimmed());
    return r;
}

std::optional<FornecedorTransf> FFornecedorNotaReceber(db::Conexao &conexao, const NotaSaidaTransf &nota)
{
    const db::Resultado r = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT FORNECE.CODFORNEC, FORNECE.NOME, FORNECE.ESTADO FROM NFSAIDC INNER JOIN CLIENTE ON "
            "(CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE) INNER JOIN FORNECE ON (FORNECE.CODFORNEC = "
            "CLIENTE.CODFORNEC) WHERE NFSAIDC.CODEMPRESA = :E AND NFSAIDC.NUMNF = :N AND NFSAIDC.SERIE = :S"),
        chave(nota));
    if (r.vazio() || r.primeira().texto(u"CODFORNEC").trimmed().isEmpty())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return FornecedorTransf{l.texto(u"CODFORNEC").trimmed(), l.texto(u"NOME").trimmed(),
                            l.texto(u"ESTADO").trimmed()};
}

QByteArray FEmbrulhaXmlTransferencia(const QByteArray &xmlNaoAssinado)
{
    QByteArray x = nfe::FNfeProc(xmlNaoAssinado, {});
    x.replace(" xmlns=\"\"", "");
    x.replace("xmlns=\"\"", "");
    return x;
}

QByteArray FXmlNotaReceber(db::Conexao &conexao, const NotaSaidaTransf &nota)
{
    const db::Resultado r = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT XMLNAOASSINADO FROM COMPLNF WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
        chave(nota));
    if (r.vazio())
        return {};
    const QByteArray xml = r.primeira().bytes(u"XMLNAOASSINADO").trimmed();
    return xml.isEmpty() ? QByteArray() : FEmbrulhaXmlTransferencia(xml);
}

void PRecebeNotaTransferencia(db::Conexao &conexao, const shell::Sessao &sessao, const NotaSaidaTransf &nota,
                              const QString &codFornec, const QString &numeroNf, bool atualizaEstoque)
{
    shell::exigeTransacao(conexao, QStringLiteral("PRecebeNotaTransferencia"));
    // The claim first: a second workstation waits here for the first one's end and then finds it taken.
    if (!FMarcaNotaRecebida(conexao, nota.chave()))
        throw shell::ErroNegocio(FMensagemTransferenciaJaRecebida());
    if (atualizaEstoque) {
        const db::Resultado r =
            conexao.consultarComPresentes(QStringLiteral("SELECT CODPEDIDO, CODCLIENTE FROM NFSAIDC WHERE "
                                                         "CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                                          chave(nota));
        // A failed copy stops the receipt: the entry's stock would otherwise come without its serials.
        if (!r.vazio()) {
            try {
                shell::PCopiaSeriesTransferencia(
                    conexao, sessao, nota.codEmpresa, r.primeira().texto(u"CODPEDIDO").trimmed(),
                    r.primeira().texto(u"CODCLIENTE").trimmed(), numeroNf, codFornec);
            } catch (const std::exception &e) {
                const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
                throw shell::ErroNegocio(S("Erro ao gravar as séries do produto.\rErro: ") +
                                         (negocio ? negocio->texto() : QString::fromUtf8(e.what())));
            }
        }
    }
    for (const ItemNotaReceber &i : FItensNotaReceber(conexao, nota))
        produtos::PGaranteLinhaFilial(conexao, i.codProd, FCodigoPreenchido(sessao.CodEmpresaAtual, 2));
}

void PVinculaEntradaTransferencia(db::Conexao &conexao, const shell::Sessao &sessao,
                                  const NotaSaidaTransf &nota, const QString &codFornec,
                                  const QString &numeroNf)
{
    shell::exigeTransacao(conexao, QStringLiteral("PVinculaEntradaTransferencia"));
    conexao.executar(
        QStringLiteral("UPDATE NFENTRC SET NFSAIDATRANSF = :PNOTA WHERE CODEMPRESA = :E AND CODFORNEC = :F "
                       "AND NUMERONF = :N"),
        {{QStringLiteral("PNOTA"), nota.chave()},
         {QStringLiteral("E"), FCodigoPreenchido(sessao.CodEmpresaAtual, 2)},
         {QStringLiteral("F"), codFornec},
         {QStringLiteral("N"), numeroNf}});
}

} // namespace compras
