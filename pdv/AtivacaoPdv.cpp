#include "AtivacaoPdv.h"

#include "pdv/ListasPdv.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "security/Usuarios.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString valor(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, QLatin1String(tabela), QLatin1String(coluna)).trimmed();
}

bool sim(db::Conexao &c, const char *tabela, const char *coluna)
{
    return valor(c, tabela, coluna).toUpper() == u"S";
}

bool existe(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FExisteCampo(c, QLatin1String(tabela), QLatin1String(coluna));
}

shell::Aviso avisoColunaAusente(const char *coluna, const char *tabela)
{
    return {shell::TipoMensagem::Aviso,
            QStringLiteral("Atenção!\rO Campo \"%1\" não existe na tabela \"%2\".")
                .arg(QLatin1String(coluna), QLatin1String(tabela))};
}

std::optional<seguranca::DadosUsuario> usuario(db::Conexao &c, const shell::Sessao &sessao)
{
    if (sessao.UsuarioAtual.trimmed().isEmpty())
        return std::nullopt;
    return seguranca::CadastroUsuarios(c, sessao.CodSistema).carrega(sessao.UsuarioAtual.trimmed());
}

bool existemListasEscolares(db::Conexao &c)
{
    // Older databases have no school lists at all.
    try {
        return !c.consultar(QStringLiteral("SELECT FIRST 1 C.CODLISTA FROM LISTAESCOLARC C INNER JOIN "
                                           "LISTAESCOLARI I ON I.CODLISTA = C.CODLISTA"))
                    .vazio();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

bool FLinhaTipoVenda(db::Conexao &conexao)
{
    return sim(conexao, "PARAFAT", "INFTVENDA") &&
           !conexao.consultar(QStringLiteral("SELECT FIRST 1 CODTVENDA FROM TIPOVENDA")).vazio();
}

ParametrosCriacaoPdv FCarregaParametrosCriacao(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ParametrosCriacaoPdv p;
    p.linhaTipoVenda = FLinhaTipoVenda(conexao);

    if (!existe(conexao, "PARAPDV", "USAVENDEDORCADUSUARIO"))
        p.avisos.push_back(avisoColunaAusente("UsaVendedorCadUsuario", "PARAPDV"));
    else if (sim(conexao, "PARAPDV", "USAVENDEDORCADUSUARIO")) {
        if (const auto u = usuario(conexao, sessao))
            p.codVendedorFixo = u->codVendedor.trimmed();
    }
    if (!existe(conexao, "PARAFAT", "ACEITARPRODUTOSREPETIDOS"))
        p.avisos.push_back(avisoColunaAusente("ACEITARPRODUTOSREPETIDOS", "PARAFAT"));
    p.aceitaRepetidos = sim(conexao, "PARAFAT", "ACEITARPRODUTOSREPETIDOS");

    p.usaReceitas = valor(conexao, "PARACAD", "GRAVARRECEITAS").toUpper() == u"P" &&
                    sim(conexao, "PARACAD", "DADOSOFTALMOLOGICOSCLI");
    p.importaReserva =
        existe(conexao, "PARAFAT", "USARESERVA") && valor(conexao, "PARAFAT", "USARESERVA").toUpper() != u"N";
    p.listaEscolar = existemListasEscolares(conexao);

    p.linhaOperacao = sim(conexao, "PARATLM", "SELECIONACODOPERPDV");
    p.linhaProfissional = sim(conexao, "PARAPDV", "MOSTRAPROFISSIONAL");
    p.linhaCliente2 = sim(conexao, "PARAFAT", "USACLIENTE2");
    p.precoPadrao = sim(conexao, "PARAFAT", "PEDIRTIPOPRECOPDV");
    p.linhaTransportadora = sim(conexao, "PARAFAT", "USATRANSPT");
    p.linhaVendedor2 = sim(conexao, "PARATLM", "USAVENDEDOR2");
    p.comissao = valor(conexao, "PARAFAT", "COMISSAOVISIVEL") == u"1";
    p.gaveta = existe(conexao, "PARAFAT", "GAVETABEMATECH");

    const QString liquidar = valor(conexao, "PARACAD", "LIQUIDARDOCAVISTAREC").toUpper();
    p.liquidarDocAVistaRec =
        (liquidar == u"S" || liquidar == u"N" || liquidar == u"2") ? liquidar : QStringLiteral("S");
    p.numPdvIgualOrc = valor(conexao, "PARAFAT", "NUMPDVIGUALORC");
    p.formaPgtoChPre = valor(conexao, "PARACAD", "FORMAPGTOCHPRE");
    p.formaPgtoReceb = valor(conexao, "PARACAD", "FORMAPGTORECEB");
    p.formaPgtoConv = valor(conexao, "PARACAD", "FORMAPGTOCONV");
    p.usuariosAltPreco = FLeUsuariosAlteraPreco(valor(conexao, "PARAFAT", "USUARIOALTPRECO").toUpper());

    const db::Resultado qtd =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 TAMANHO FROM TABPDV WHERE NOME = :PNOME"),
                          {{QStringLiteral("PNOME"), QStringLiteral("Qtd. De Itens")}});
    if (!qtd.vazio())
        p.qtdItensImpressao = int(qtd.primeira().inteiro(u"TAMANHO"));

    // The change goes out of a debit cash account; any other leaves it unbooked at the closing.
    if (sim(conexao, "PARAFAT", "GERALANTROCO")) {
        const QString conta = valor(conexao, "PARAFAT", "CONTACXTROCO");
        const bool debito =
            conta.size() == 7 &&
            !conexao
                 .consultar(
                     QStringLiteral("SELECT CONTACX FROM PCONTAS WHERE CONTACX = :PCONTA AND DC = 'D'"),
                     {{QStringLiteral("PCONTA"), conta}})
                 .vazio();
        if (!debito)
            p.avisos.push_back({shell::TipoMensagem::Aviso, kMsgContaTroco});
    }
    return p;
}

std::vector<OperacaoPdv> FOperacoesPdv(db::Conexao &conexao, const shell::Sessao &sessao)
{
    QStringList codigos;
    if (const auto u = usuario(conexao, sessao))
        codigos = seguranca::FSeparaCodigos(u->codOpercAutorizados);
    std::vector<OperacaoPdv> lista;
    for (const cadastros::OperacaoCadastrada &o : cadastros::FOperacoesVendaPdv(conexao, codigos))
        lista.push_back({o.codigo, o.descricao});
    return lista;
}

std::vector<VendedorListaPdv> FVendedoresPdv(db::Conexao &conexao, const shell::Sessao &sessao)
{
    const bool daFilial = sim(conexao, "PARAPDV", "FILTRARVENDEDOREMP");
    QString sql = QStringLiteral("SELECT CODVENDEDOR, NOME, COMISSAO FROM VENDEND WHERE ATIVO = 'S'");
    if (daFilial)
        sql += QStringLiteral(" AND (CODEMPRESA IS NULL OR CODEMPRESA = '' OR CODEMPRESA = :PCODEMPRESA)");
    db::Comando q = conexao.preparar(sql + QStringLiteral(" ORDER BY NOME"));
    if (daFilial)
        q.bind(u"PCODEMPRESA", shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2));
    std::vector<VendedorListaPdv> lista;
    for (const db::Linha &l : q.executar())
        lista.push_back(
            {l.texto(u"CODVENDEDOR").trimmed(), l.texto(u"NOME").trimmed(), l.decimal(u"COMISSAO")});
    return lista;
}

bool FPerguntaNovaReserva(const EstadoAtivacao &estado, const RetornoTelaPdv &retorno)
{
    return !estado.codReservaImportada.trimmed().isEmpty() &&
           !retorno.codReservaEscolhida.trimmed().isEmpty();
}

Ativacao FAtivacaoTela(const EstadoAtivacao &estado, const RetornoTelaPdv &retorno,
                       bool novaReservaConfirmada)
{
    Ativacao a;
    a.retorno = retorno;
    a.codReservaImportada = estado.codReservaImportada;
    if (retorno.iniciarInclusao) {
        a.passo = PassoAtivacao::NovaInclusao;
        a.retorno.iniciarInclusao = false;
        a.retorno.vendaEncerrada = false;
        return a;
    }
    if (estado.sugestoesVisiveis || estado.pedidoDeOrcamento) {
        a.passo = PassoAtivacao::Nada;
        return a;
    }
    if (estado.seletorReservaAberto) {
        a.passo = estado.codigoNoSeletor ? PassoAtivacao::OkDoSeletor : PassoAtivacao::FocaSeletor;
        return a;
    }
    a.vendedorFixo = retorno.codVendedorFixo.trimmed();

    QString escolhida = retorno.codReservaEscolhida.trimmed();
    if (!escolhida.isEmpty()) {
        if (FPerguntaNovaReserva(estado, retorno)) {
            if (novaReservaConfirmada) {
                a.excluiItens = true;
                a.codReservaImportada = escolhida;
            } else {
                escolhida.clear();
            }
        } else {
            a.codReservaImportada = escolhida;
        }
    }
    a.retorno.codReservaEscolhida.clear();
    if (!escolhida.isEmpty()) {
        a.reservaAImportar = escolhida;
        // The import takes the place of the next order a closing would start.
        a.retorno.vendaEncerrada = false;
        return a;
    }
    if (estado.opcao == u"I" && retorno.vendaEncerrada)
        a.proximoPedido = true;
    return a;
}

ReservaParaImportar FLeReservaParaImportar(db::Conexao &conexao, const QString &filial,
                                           const QString &codReserva, const QString &codVendedorTela)
{
    ReservaParaImportar r;
    r.codReserva = codReserva.trimmed();
    const db::Resultado c = conexao.consultar(
        QStringLiteral("SELECT CODCLIENTE, CODVENDEDOR FROM RESERVASC WHERE CODEMPRESA = :PCODEMPRESA AND "
                       "CODRESERVA = :PCODRESERVA"),
        {{QStringLiteral("PCODEMPRESA"), shell::FZeroEsquerda(filial.trimmed(), 2)},
         {QStringLiteral("PCODRESERVA"), r.codReserva}});
    if (c.vazio())
        return r;
    r.encontrada = true;
    r.codCliente = c.primeira().texto(u"CODCLIENTE").trimmed();
    r.codVendedor = c.primeira().texto(u"CODVENDEDOR").trimmed();
    if (r.codCliente.isEmpty()) {
        static_cast<shell::Recusa &>(r) = shell::Recusa::de(
            QStringLiteral(
                "Importação Não Permitida\rA Reserva que você deseja importar não é de um cliente "
                "cadastrado!\rVocê terá que colocar uma código de cliente na Reserva\rantes de fazer a "
                "importação"),
            {}, shell::TipoMensagem::Informacao);
        return r;
    }
    if (!codVendedorTela.trimmed().isEmpty() && codVendedorTela.trimmed() != r.codVendedor)
        r.avisa(
            QStringLiteral("Divergência de Valores!\rO vendedor da reserva é diferente do vendedor que você "
                           "já informou!\rO sistema irá considerá o vendedor da reserva."));
    const db::Resultado v =
        conexao.consultar(QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"),
                          {{QStringLiteral("PCODVENDEDOR"), r.codVendedor}});
    if (!v.vazio())
        r.comissao = v.primeira().decimal(u"COMISSAO");
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODPROD, CODGRADE, QUANTIDADE, PRECO FROM RESERVASI WHERE "
                                          "CODRESERVA = :PCODRESERVA ORDER BY CODPROD, CODGRADE"),
                           {{QStringLiteral("PCODRESERVA"), r.codReserva}})) {
        ItemReservaPdv i{l.texto(u"CODPROD").trimmed(), l.texto(u"CODGRADE").trimmed(),
                         l.decimal(u"QUANTIDADE"), l.decimal(u"PRECO")};
        if (!produtos::FLeProduto(conexao, i.codProd)) {
            r.avisa(QStringLiteral("Divergencia de dados\rConsta um produto na reserva e este não está no "
                                   "cadastro de produtos."));
            continue;
        }
        r.itens.push_back(std::move(i));
    }
    return r;
}

} // namespace pdv
