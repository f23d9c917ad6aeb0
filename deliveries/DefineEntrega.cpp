#include "DefineEntrega.h"

#include "clients/AcessoCliente.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace entregas {

namespace {

QString documento8(const QString &documento)
{
    return documento.trimmed().rightJustified(8, QLatin1Char('0'));
}

QDate dataDoTexto(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void TDefineEntrega::PCarregaEntrega(db::Conexao &conexao, const TDadosEntrega &dados,
                                     const QString &codOrcamento, const QString &codEmpresaOrcamento,
                                     const QDate &hoje)
{
    const bool doOrcamento = !codOrcamento.isEmpty() && !codEmpresaOrcamento.isEmpty();
    const bool importado = !dados.CodOrcamento.trimmed().isEmpty();
    QString docBusca = dados.Documento, tipoBusca = dados.Tipo, empresaBusca = dados.CodEmpresa;
    if (doOrcamento) {
        docBusca = codOrcamento;
        tipoBusca = QStringLiteral("99");
        empresaBusca = codEmpresaOrcamento;
    } else if (importado) {
        docBusca = dados.CodOrcamento;
        tipoBusca = QStringLiteral("55");
    }
    const auto cab = conexao.consultar(
        QStringLiteral(
            "SELECT IDENTREGAC, CODCLIENTE, CODROTA, DOCUMENTO, TIPO, ENDERECO, BAIRRO, CODCIDADE, "
            "ESTADO, CEP, OBSCOMPRA FROM ENTREGAC WHERE DOCUMENTO = :PDOCUMENTO AND TIPO = :PTIPO "
            "AND CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PDOCUMENTO"), documento8(docBusca)},
         {QStringLiteral("PTIPO"), tipoBusca},
         {QStringLiteral("PCODEMPRESA"), empresaBusca}});

    remonta = false;
    if (dados.Tipo == QLatin1String("99") &&
        PLeParamEntrega(conexao, QStringLiteral("REMONTADEFINEENTREGA")) == QLatin1String("S") &&
        FPlanoAlterado(dados)) {
        remonta = true;
        PlanoEntrega.clear();
    }
    const QString dataEntrega = dados.DataEntrega.trimmed();
    const QDate data = dataDoTexto(dados.DataEntrega);
    dataPadrao =
        dataEntrega.isEmpty() || dataEntrega == QLatin1String("/  /") || !data.isValid() ? hoje : data;
    m_clienteDados = dados.CodCliente;
    mascaraQuantidade = dados.MascaraQuantidade;
    modoPedido = dados.ModoPedido;
    codEmpresa = dados.CodEmpresa;
    const LeProdutoPlano leProduto = FLeProdutoDoBanco(conexao, FreteTotal);
    const bool clienteMudou = codCliente != dados.CodCliente;

    if (cab.vazio()) {
        documento = dados.Documento;
        tipoDocumento = dados.Tipo;
        idCabecalho = 0;
        if (clienteMudou)
            endereco = {};
        PCarregaCliente(conexao, dados.CodCliente);
        if (PlanoEntrega.empty())
            PlanoEntrega = FMontaPlano(dados.Produtos, leProduto, dataPadrao);
        else
            PSincronizaPlano(PlanoEntrega, dados.Produtos, leProduto, dataPadrao);
        cabecalhoExiste = false;
    } else {
        const auto c = cab.primeira();
        obsCompra = c.texto(u"OBSCOMPRA");
        if ((!codOrcamento.isEmpty() || !codEmpresaOrcamento.isEmpty()) && importado) {
            documento = dados.Documento;
            tipoDocumento = dados.Tipo;
        } else {
            documento = c.texto(u"DOCUMENTO");
            tipoDocumento = c.texto(u"TIPO");
        }
        idCabecalho = c.inteiro(u"IDENTREGAC");
        if (clienteMudou)
            endereco = {};
        if (c.texto(u"CODCLIENTE") == dados.CodCliente && endereco.vazio()) {
            endereco = {c.texto(u"ENDERECO"), c.texto(u"BAIRRO"), c.texto(u"CODCIDADE"), c.texto(u"ESTADO"),
                        c.texto(u"CEP")};
            codRota = c.texto(u"CODROTA");
            nomeRota = FNomeRota(conexao, codRota);
        }
        PCarregaCliente(conexao, dados.CodCliente);
        cabecalhoExiste = codOrcamento.isEmpty();
        if (PlanoEntrega.empty()) {
            FCarregaItens(conexao, idCabecalho);
            if (remonta)
                PlanoEntrega.clear();
        }
        PSincronizaPlano(PlanoEntrega, dados.Produtos, leProduto, dataPadrao);
    }
    if (!PlanoEntrega.empty() && !PlanoEntrega.front().Descricao.isEmpty())
        for (auto &l : PlanoEntrega)
            if (l.DataPEntrega.isValid() && l.DataPEntrega < hoje)
                l.DataPEntrega = hoje;
}

bool TDefineEntrega::FCarregaItens(db::Conexao &conexao, std::int64_t idEntregaC)
{
    const auto itens = conexao.consultar(
        QStringLiteral("SELECT I.CODPROD, I.TIPOENTREGA, I.QUANTIDADE, I.DATAPENTREGA, I.OBSERVACAO, "
                       "P.DESCRICAO, I.FILIALRETIRADA, I.STATUS FROM ENTREGAI I INNER JOIN PRODUTO P ON "
                       "I.CODPROD = P.CODPROD WHERE I.IDENTREGAC = :PCODENTREGAC AND I.CODEMPRESA = "
                       ":PCODEMPRESA AND I.TIPOENTREGA <> 'D' ORDER BY I.IDENTREGAI"),
        {{QStringLiteral("PCODENTREGAC"), idEntregaC}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    bool leu = false;
    for (const auto &l : itens) {
        PlanoEntrega.push_back({l.texto(u"CODPROD"), l.texto(u"DESCRICAO"), l.texto(u"TIPOENTREGA"),
                                l.decimal(u"QUANTIDADE"), l.data(u"DATAPENTREGA"), l.texto(u"OBSERVACAO"),
                                l.texto(u"FILIALRETIRADA"), l.texto(u"STATUS")});
        leu = true;
    }
    return leu;
}

void TDefineEntrega::PCarregaCliente(db::Conexao &conexao, const QString &cliente)
{
    auto r = clientes::enderecoCliente(conexao, cliente, true);
    if (!r.vazio() && r.primeira().texto(u"ENDERECO").trimmed().isEmpty())
        r = clientes::enderecoCliente(conexao, cliente, false);
    if (r.vazio())
        return;
    const auto c = r.primeira();
    if (endereco.vazio())
        endereco = {c.texto(u"ENDERECO"), c.texto(u"BAIRRO"), c.texto(u"CODCIDADE"), c.texto(u"ESTADO"),
                    c.texto(u"CEP")};
    codCliente = c.texto(u"CODCLIENTE").toUpper();
    nomeCliente = c.texto(u"NOME").toUpper();
    if (codRota.isEmpty()) {
        codRota = c.texto(u"CODROTA").toUpper();
        nomeRota = c.texto(u"NOMEROTA").toUpper();
    }
}

bool TDefineEntrega::FPlanoAlterado(const TDadosEntrega &dados) const
{
    if (!PlanoEntrega.empty()) {
        for (const auto &p : dados.Produtos) {
            Decimal soma(0);
            for (const auto &l : PlanoEntrega)
                if (l.CodProd == p.CodProd)
                    soma = soma + l.Quantidade;
            if (shell::FArredonda(3, p.Quantidade) != shell::FArredonda(3, soma) || soma == Decimal(0))
                return true;
        }
    }
    for (const auto &l : PlanoEntrega)
        if (std::none_of(dados.Produtos.begin(), dados.Produtos.end(),
                         [&](const TProdutoEntrega &p) { return p.CodProd == l.CodProd; }))
            return true;
    return dados.Tipo == QLatin1String("99") && dados.DataEntrega != dados.DataEntregaInicial;
}

std::int64_t TDefineEntrega::PGravaPlanoEntrega(db::Conexao &conexao)
{
    const CabecalhoPlano c{codEmpresa,      documento,         tipoDocumento,   codCliente,
                           codRota,         endereco.Endereco, endereco.Bairro, endereco.CodCidade,
                           endereco.Estado, endereco.Cep,      obsCompra,       FreteTotal};
    const auto id = entregas::PGravaPlanoEntrega(conexao, c, PlanoEntrega, LogEntrega);
    idCabecalho = id;
    PlanoEntrega.clear();
    LogEntrega.clear();
    return id;
}

QString TDefineEntrega::FNomeRota(db::Conexao &conexao, const QString &codRota)
{
    if (codRota.isEmpty())
        return {};
    const auto r = conexao.consultar(QStringLiteral("SELECT NOMEROTA FROM ROTAS WHERE CODROTA = :PCODROTA"),
                                     {{QStringLiteral("PCODROTA"), codRota}});
    return r.vazio() ? QString() : r.primeira().texto(u"NOMEROTA");
}

bool PIncluiItemTrocaEntrega(db::Conexao &conexao, std::int64_t idEntregaC, const QString &codProd,
                             const Decimal &quantidade, const QString &codEmpresa, const QDateTime &agora)
{
    shell::exigeTransacao(conexao, QStringLiteral("PIncluiItemTrocaEntrega"));
    if (conexao
            .consultar(
                QStringLiteral("SELECT INCLUIITEMDETROCA FROM PARAMENTREGA WHERE INCLUIITEMDETROCA = 'S'"))
            .vazio())
        return false;
    try {
        conexao.executar(
            QStringLiteral(
                "INSERT INTO ENTREGAI (IDENTREGAC, IDENTREGAI, CODPROD, TIPOENTREGA, QUANTIDADE, "
                "DATAPENTREGA, HORAINICIOSTATUS, DATAINICIOSTATUS, STATUS, CODEMPRESA) VALUES "
                "(:PIDENTREGAC, :PIDENTREGAI, :PCODPROD, 'D', :PQUANTIDADE, :PDATA, :PHORA, :PDATA, "
                "'13', :PCODEMPRESA)"),
            {{QStringLiteral("PIDENTREGAC"), idEntregaC},
             {QStringLiteral("PIDENTREGAI"), FProximoIdEntregaI(conexao)},
             {QStringLiteral("PCODPROD"), codProd},
             {QStringLiteral("PQUANTIDADE"), quantidade},
             {QStringLiteral("PDATA"), agora.date()},
             {QStringLiteral("PHORA"), agora.time().toString(QStringLiteral("HH:mm"))},
             {QStringLiteral("PCODEMPRESA"), codEmpresa}});
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(
            QStringLiteral("Ocorreu um erro durante a inclusão dos Itens de Entrega:\r") +
            QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace entregas
