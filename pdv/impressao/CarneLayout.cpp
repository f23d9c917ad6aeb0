#include "pdv/impressao/CarneLayout.h"

#include "pdv/impressao/FontesDocumento.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QRegularExpression>

namespace pdv {

namespace {

QString erroTabulacao(const LinhaLayout &l, const QString &texto)
{
    return QStringLiteral("Erro na tabulação de ") + l.nome + QStringLiteral(": ") + texto;
}

QString numeroGeral(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The text of a field for instalment k (from 1).
QString textoCampo(const CampoCarne &c, const ParcelaCarne &p, int k, double taxaJuros)
{
    const LinhaLayout &l = c.linha;
    QString t;
    if (l.tipo != QLatin1String("A")) {
        const QString nome = l.nome.trimmed().toUpper();
        if (nome == QLatin1String("PARCELA A") || nome == QLatin1String("PARCELA B"))
            t = QString::number(k);
        else if (nome == QLatin1String("VALORPARCELA A") || nome == QLatin1String("VALORPARCELA B"))
            t = FTextoValorDocumento(p.valorDocto);
        else if (nome == QLatin1String("TAXADIARIA A") || nome == QLatin1String("TAXADIARIA B"))
            t = numeroGeral(taxaJuros / 30.0);
        else if (nome == QLatin1String("VENCIMENTO A") || nome == QLatin1String("VENCIMENTO B"))
            t = p.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
    } else if (l.tabela.trimmed().toUpper() == QLatin1String("DOCUREC")) {
        const auto it = p.docuRec.find(l.campo.trimmed().toUpper());
        if (it == p.docuRec.end())
            throw shell::ErroNegocio(erroTabulacao(l, QStringLiteral("O campo ") + l.campo +
                                                          QStringLiteral(" não foi encontrado!")));
        t = it->second;
    } else {
        t = c.valor;
    }
    if (l.decimais > 0)
        t = FNumeroDoTexto(t).arredondado(4).texto(l.decimais, QLatin1Char(','));
    if (!l.rotulo.isEmpty())
        t = l.rotulo + QLatin1Char(' ') + t;
    if (l.tamanho > 0)
        t = t.left(l.tamanho);
    return t;
}

// A name the layout gives, checked before it is written into a statement.
QString tabelaConferida(const LinhaLayout &l, const QString &tabela, bool chave)
{
    const QString t = tabela.trimmed().toUpper();
    if (!fontesCarne().contains(t))
        throw shell::ErroNegocio(
            erroTabulacao(l, (chave ? QStringLiteral("A tabela chave ") : QStringLiteral("A tabela ")) +
                                 tabela + QStringLiteral(" não foi encontrada!")));
    return t;
}

QString campoConferido(db::Conexao &conexao, const LinhaLayout &l, const QString &tabela,
                       const QString &campo)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    const QString c = campo.trimmed().toUpper();
    if (!identificador.match(c).hasMatch() || !shell::FExisteCampo(conexao, tabela, c))
        throw shell::ErroNegocio(
            erroTabulacao(l, QStringLiteral("O campo ") + campo + QStringLiteral(" não foi encontrado!")));
    return c;
}

} // namespace

CarneDoPedido FCarneDoPedido(bool carnePadrao, bool temReceber, bool temLayoutSelecionado, bool carneRave)
{
    if (!carnePadrao || !temReceber)
        return CarneDoPedido::Nenhum;
    if (temLayoutSelecionado)
        return CarneDoPedido::Layout;
    return carneRave ? CarneDoPedido::Grafico : CarneDoPedido::Texto;
}

bool FTemLayoutCarne(db::Conexao &conexao)
{
    return !conexao
                .consultar(
                    QStringLiteral("SELECT FIRST 1 POSICAO FROM TABCARNE WHERE SELECIONADO_IMPRESSO = 'S'"))
                .vazio();
}

std::vector<CampoCarne> FCamposCarne(const std::vector<LinhaLayout> &selecionadas)
{
    std::vector<CampoCarne> campos;
    for (const LinhaLayout &l : selecionadas) {
        if (!campos.empty() && l.linha > 0)
            campos.back().ultimoDaLinha = true;
        campos.push_back({l, QString(), false});
    }
    if (!campos.empty())
        campos.back().ultimoDaLinha = true;
    return campos;
}

MatrizImpressaoCarne FMontaMatrizCarne(const std::vector<CampoCarne> &campos,
                                       const std::vector<ParcelaCarne> &parcelas, int distanciaVertical,
                                       double taxaJuros)
{
    MatrizImpressaoCarne matriz;
    for (std::size_t k = 0; k < parcelas.size(); ++k) {
        bool primeiraLinha = true;
        bool abrir = true;
        for (const CampoCarne &c : campos) {
            if (abrir) {
                LinhaImpressaoCarne linha;
                linha.saltos = std::max(c.linha.linha, 0);
                if (primeiraLinha && k > 0)
                    linha.saltos += distanciaVertical;
                primeiraLinha = false;
                matriz.push_back(linha);
                abrir = false;
            }
            matriz.back().campos.push_back(
                {c.linha.coluna, textoCampo(c, parcelas[k], int(k) + 1, taxaJuros)});
            abrir = c.ultimoDaLinha;
        }
    }
    return matriz;
}

void PImprimeMatrizCarne(impressao::TPrintFast &impressora, const MatrizImpressaoCarne &matriz)
{
    for (const LinhaImpressaoCarne &linha : matriz) {
        impressao::PPulaLinhas(impressora, linha.saltos);
        for (const CampoImpressaoCarne &c : linha.campos)
            impressora.PEscreve(c.texto, c.coluna, false);
    }
    impressora.PEscreve(QString(), 0, true);
}

const QStringList &fontesCarne()
{
    static const QStringList nomes = {
        QStringLiteral("PEDIDOC"), QStringLiteral("CLIENTE"), QStringLiteral("VENDEND"),
        QStringLiteral("FILIAIS"), QStringLiteral("CIDADES"), QStringLiteral("CONDPAG"),
        QStringLiteral("ENCEFAT"), QStringLiteral("TRANSPT"), QStringLiteral("DOCUREC")};
    return nomes;
}

QString FValorDadoCarne(db::Conexao &conexao, const LinhaLayout &l, const PedidoCarne &pedido)
{
    const QString tabela = tabelaConferida(l, l.tabela, false);
    const bool junta = !l.tabelaChave.trimmed().isEmpty() && !l.campoChave.trimmed().isEmpty();
    const QString chave = junta ? tabelaConferida(l, l.tabelaChave, true) : QString();
    const QString campo = campoConferido(conexao, l, tabela, l.campo);
    QString sql;
    if (junta) {
        const QString campoChave = campoConferido(conexao, l, tabela, l.campoChave);
        campoConferido(conexao, l, chave, l.campoChave);
        sql = QStringLiteral("SELECT FIRST 1 %1.%2 FROM %1 INNER JOIN %3 ON %1.%4 = %3.%4 WHERE "
                             "PEDIDOC.CODPEDIDO = :P AND PEDIDOC.TIPOPEDIDO = :T AND PEDIDOC.CODEMPRESA = :E")
                  .arg(tabela, campo, chave, campoChave);
    } else {
        sql = QStringLiteral("SELECT FIRST 1 %2 FROM %1 WHERE CODPEDIDO = :P AND PEDIDOC.TIPOPEDIDO = :T AND "
                             "PEDIDOC.CODEMPRESA = :E")
                  .arg(tabela, campo);
    }
    db::Resultado r;
    try {
        r = conexao.consultar(sql, {{QStringLiteral("P"), pedido.codPedido},
                                    {QStringLiteral("T"), pedido.tipoPedido},
                                    {QStringLiteral("E"), pedido.codEmpresa}});
    } catch (const db::ErroBanco &) {
        // Without its condition the statement would read whichever row comes first, another
        // client's: the layout has to reach the order through PEDIDOC.
        throw shell::ErroNegocio(erroTabulacao(l, QStringLiteral("A tabela ") + l.tabela +
                                                      QStringLiteral(" não se liga ao pedido!")));
    }
    return r.vazio() ? QString() : FTextoValorDocumento(r.primeira().valor(0));
}

TDmImpTabCarne::TDmImpTabCarne(db::Conexao &conexao, shell::Sessao sessao, PortaDocumentoCredito porta)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_porta(std::move(porta))
{
}

bool TDmImpTabCarne::PImprimeCarne(int numCopias, const QString &tipoPedido, const QString &codCliente,
                                   const QString &codPedido)
{
    if (!m_porta.destino || !m_porta.estado)
        return false;
    const QString opcao = m_porta.destino(kRelatorioCarne, kTituloImpressaoCarne);
    if (opcao == QLatin1String("C") || opcao.isEmpty())
        return false;
    const PedidoCarne pedido{m_sessao.CodEmpresaAtual, tipoPedido, codPedido, codCliente};
    const db::Resultado layout = m_conexao.consultar(
        QStringLiteral("SELECT * FROM TABCARNE WHERE SELECIONADO_IMPRESSO = 'S' ORDER BY POSICAO"));
    if (layout.vazio()) {
        if (m_porta.mensagem)
            m_porta.mensagem(shell::TipoMensagem::Informacao, QStringLiteral("Aviso"), kMsgSemTabulacaoCarne);
        return false;
    }
    int distancia = 0;
    const db::Resultado dv = m_conexao.consultar(
        QStringLiteral("SELECT FIRST 1 TAMANHO FROM TABCARNE WHERE NOME = :N ORDER BY POSICAO"),
        {{QStringLiteral("N"), QStringLiteral("Distancia Vertical")}});
    if (!dv.vazio())
        distancia = int(dv.primeira().inteiro(u"TAMANHO"));

    std::vector<ParcelaCarne> parcelas;
    const db::Resultado receber = m_conexao.consultar(
        QStringLiteral("SELECT * FROM DOCUREC WHERE NUMDOCORIG = :D AND CODEMPRESA = :E ORDER BY CODDOCTO"),
        {{QStringLiteral("D"), tipoPedido + codPedido}, {QStringLiteral("E"), pedido.codEmpresa}});
    const FonteImpressao linhas = FFonteDeResultado(receber);
    for (int i = 0; i < receber.quantidade(); ++i)
        parcelas.push_back({receber[i].texto(u"CODDOCTO"), receber[i].data(u"DT_VENCIMENTO"),
                            receber[i].decimal(u"VALORDOCTO"), linhas[std::size_t(i)]});

    std::vector<LinhaLayout> selecionadas;
    for (const db::Linha &r : layout)
        selecionadas.push_back(FLinhaLayout(r));
    std::vector<CampoCarne> campos = FCamposCarne(selecionadas);
    for (CampoCarne &c : campos)
        if (c.linha.tipo == QLatin1String("A") &&
            c.linha.tabela.trimmed().toUpper() != QLatin1String("DOCUREC"))
            c.valor = FValorDadoCarne(m_conexao, c.linha, pedido);
    const db::Resultado paraRec =
        m_conexao.consultar(QStringLiteral("SELECT FIRST 1 TAXAJUROS FROM PARAREC"));
    const double taxa = paraRec.vazio() ? 0.0 : paraRec.primeira().real(u"TAXAJUROS");
    const MatrizImpressaoCarne matriz = FMontaMatrizCarne(campos, parcelas, distancia, taxa);

    impressao::TPrintFast pf;
    // The booklet is always looked at before it goes to the printer.
    pf.Preview = true;
    pf.PageHeader = false;
    const auto avisos = [&] {
        if (m_porta.mensagem)
            for (const shell::Aviso &a : pf.tomaAvisos())
                m_porta.mensagem(a.tipo, a.titulo, a.texto);
    };
    if (!impressao::PConfiguraImpressora(pf, kRelatorioCarne, m_conexao, m_sessao, *m_porta.estado)) {
        avisos();
        return false;
    }
    for (int via = 0; via < std::max(numCopias, 1); ++via)
        PImprimeMatrizCarne(pf, matriz);
    pf.PFinaliza();
    avisos();
    return true;
}

} // namespace pdv
