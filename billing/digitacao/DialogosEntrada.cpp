#include "billing/digitacao/DialogosEntrada.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"

#include <map>
#include <optional>

namespace faturamento {

QString FMensagemFalhaImpressaoPedido(const QString &codPedido, const QString &erro)
{
    return QStringLiteral("O sistema não conseguiu gerar a impressão do pedido: ") + codPedido +
           QStringLiteral(" por causa do seguinte erro: ") + erro;
}

QStringList FLinhasObservacaoMemo(const std::array<QString, 3> &linhas)
{
    QStringList r;
    for (const QString &l : linhas)
        if (!l.trimmed().isEmpty())
            r << l;
    return r;
}

std::array<QString, 3> FLinhasDoMemo(const QString &texto)
{
    std::array<QString, 3> r;
    if (texto.trimmed().isEmpty())
        return r;
    const QStringList l = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < 3 && i < l.size(); ++i)
        r[std::size_t(i)] = l[i];
    return r;
}

std::vector<ProjetoPesquisado> FPesquisaProjetos(db::Conexao &conexao, const QString &codEmpresa,
                                                 const FiltroProjetos &f)
{
    QString sql = QStringLiteral("SELECT PROJETOC.* FROM PROJETOC WHERE PROJETOC.CODEMPRESA = :PCODEMPRESA");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PCODEMPRESA"), codEmpresa}};
    if (!f.nome.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND UPPER(PROJETOC.NOME) = :PNOME");
        p.push_back({QStringLiteral("PNOME"), f.nome.trimmed().toUpper()});
    }
    if (!f.codCliente.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PROJETOC.CODCLIENTE = :PCODCLIENTE");
        p.push_back({QStringLiteral("PCODCLIENTE"), f.codCliente.trimmed()});
    }
    if (!f.codVendedor.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PROJETOC.CODVENDEDOR = :PCODVENDEDOR");
        p.push_back({QStringLiteral("PCODVENDEDOR"), f.codVendedor.trimmed()});
    }
    if (f.inicio.isValid() && f.fim.isValid()) {
        sql += QStringLiteral(" AND PROJETOC.DATAINICIO >= :PDATAINI AND PROJETOC.DATAFIM <= :PDATAFIM");
        p.push_back({QStringLiteral("PDATAINI"), f.inicio});
        p.push_back({QStringLiteral("PDATAFIM"), f.fim});
    }
    sql += QStringLiteral(" ORDER BY PROJETOC.CODPROJ");
    std::vector<ProjetoPesquisado> v;
    std::map<QString, std::optional<QString>> clientes;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p)) {
        const QString codCliente = l.texto(u"CODCLIENTE").trimmed();
        auto c = clientes.find(codCliente);
        if (c == clientes.end())
            c = clientes
                    .emplace(codCliente,
                             shell::nomeCadastrado(conexao, shell::pesquisaClientes(), codCliente))
                    .first;
        // The search joins the client: a project without a registered one is not listed.
        if (!c->second)
            continue;
        ProjetoPesquisado x;
        x.codProj = l.inteiro(u"CODPROJ");
        x.nome = l.texto(u"NOME").trimmed();
        x.nomeCliente = c->second->trimmed();
        x.nomeVendedor =
            shell::nomePorCodigo(conexao, shell::pesquisaVendedores(), l.texto(u"CODVENDEDOR").trimmed())
                .trimmed();
        x.inicio = l.data(u"DATAINICIO");
        x.fim = l.data(u"DATAFIM");
        v.push_back(std::move(x));
    }
    return v;
}

std::vector<VendedorLista> FVendedoresPedidos(db::Conexao &conexao, bool comRepresentantes)
{
    std::vector<VendedorLista> v;
    for (const db::Linha &l : conexao.consultar(
             comRepresentantes ? QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND WHERE ATIVO = 'S' AND "
                                                "(TIPOVENDEDOR = 'V' OR TIPOVENDEDOR = 'R') ORDER BY NOME")
                               : QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND WHERE ATIVO = 'S' AND "
                                                "TIPOVENDEDOR = 'V' ORDER BY NOME")))
        v.push_back({l.texto(u"CODVENDEDOR").trimmed(), l.texto(u"NOME").trimmed()});
    return v;
}

shell::Recusa FConfereVendedorPedidos(db::Conexao &conexao, QString &codVendedor)
{
    if (codVendedor.trimmed().isEmpty()) {
        codVendedor.clear();
        return {};
    }
    codVendedor = shell::FZeroEsquerda(codVendedor.trimmed(), 4);
    for (const VendedorLista &x : FVendedoresPedidos(conexao))
        if (x.codigo == codVendedor)
            return {};
    codVendedor.clear();
    shell::Recusa r = shell::Recusa::de(kMsgVendedorNaoCadastradoPedidos, QStringLiteral("CodVendedor"));
    r.limpaCampo = true;
    return r;
}

std::vector<PedidoDoPeriodo> FPedidosDoPeriodo(db::Conexao &conexao, const QString &codEmpresa,
                                               const QDate &inicio, const QDate &fim,
                                               const QString &codVendedor)
{
    QString sql =
        QStringLiteral("SELECT CODPEDIDO, CODVENDEDOR, CODCLIENTE, DATAPEDIDO FROM PEDIDOC WHERE "
                       "DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND CODEMPRESA = :PCODEMPRESA AND "
                       "TIPOPEDIDO = '51'");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PDATAINI"), inicio},
                                                 {QStringLiteral("PDATAFIM"), fim},
                                                 {QStringLiteral("PCODEMPRESA"), codEmpresa}};
    if (!codVendedor.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CODVENDEDOR = :PCODVENDEDOR");
        p.push_back({QStringLiteral("PCODVENDEDOR"), codVendedor.trimmed()});
    }
    sql += QStringLiteral(" ORDER BY CODVENDEDOR, DATAPEDIDO");
    std::vector<PedidoDoPeriodo> v;
    for (const db::Linha &l : conexao.consultarComPresentes(sql, p))
        v.push_back({l.texto(u"CODPEDIDO").trimmed(), l.texto(u"CODVENDEDOR").trimmed(),
                     l.texto(u"CODCLIENTE").trimmed(), l.data(u"DATAPEDIDO")});
    return v;
}

LegendasSeriais FLegendasSeriais(int quantidade, bool retorno)
{
    LegendasSeriais l;
    if (quantidade <= 0)
        return l;
    if (retorno)
        l.serie = QStringLiteral("Sé&rie (%1)").arg(quantidade);
    else
        l.reserva = QStringLiteral("&Reserva Série (%1)").arg(quantidade);
    return l;
}

ObservacaoImportada FImportaObservacaoProduto(const QString &descricao, const QString &observacao,
                                              bool substituiDescricao)
{
    ObservacaoImportada r;
    r.descLivre = substituiDescricao ? observacao : descricao + QLatin1Char(' ') + observacao;
    r.mostra = r.descLivre;
    r.mostra.replace(QLatin1Char('\r'), QStringLiteral(" / "));
    return r;
}

} // namespace faturamento
