#include "pdv/impressao/Promissorias.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "pdv/impressao/FontesDocumento.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/PrintFast.h"
#include "shell/db/Conexao.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/VlrExtenso.h"

namespace pdv {

namespace {

const QString kMascaraNota = QStringLiteral("###,###,##0.00");

QString texto(const LinhaFonte &l, const QString &coluna)
{
    const auto it = l.find(coluna);
    return it == l.end() ? QString() : it->second;
}

const LinhaLayout *linhaDeNome(const std::vector<LinhaLayout> &layout, const QString &nome)
{
    for (const LinhaLayout &l : layout)
        if (l.nome == nome)
            return &l;
    return nullptr;
}

QString mes(const QDate &d)
{
    return shell::FNomeMes(d.month()).toLower();
}

class Notas
{
public:
    Notas(impressao::TPrintFast &pf, const DadosPromissoria &d) : pf(pf), d(d) {}

    int imprime()
    {
        const LinhaLayout *largura = linhaDeNome(d.layout, QStringLiteral("Tamanho da Linha"));
        pf.PageWidth = largura && largura->tamanho > 0 ? largura->tamanho : 160;
        pf.PageHeader = false;
        const LinhaLayout *pular = linhaDeNome(d.layout, QStringLiteral("Pular Pagina"));
        const bool pularPagina = pular && pular->selecionado;
        int n = 0;
        for (const NotaPromissoria &nota : d.notas) {
            // A note without a document ends the series.
            if (nota.documento.isEmpty())
                break;
            atual = nota;
            shell::TVlrExtenso vlr;
            vlr.setValor(FNumeroDoTexto(nota.valor));
            extenso = vlr.Texto();
            for (const LinhaLayout &l : d.layout) {
                if (!l.selecionado)
                    continue;
                impressao::PPulaLinhas(pf, l.linha);
                if (l.tipo == QLatin1String("A"))
                    escreve(valorDados(l), l.coluna);
                else
                    especial(l);
            }
            pf.PEscreve(QString(), 0, true);
            if (pularPagina)
                pf.PNovaPagina();
            ++n;
        }
        return n;
    }

private:
    void escreve(const QString &t, int coluna) { pf.PEscreve(t, coluna, false); }

    void especial(const LinhaLayout &l)
    {
        if (l.nome.left(10).toUpper() == QLatin1String("CAMPOLIVRE")) {
            escreve(l.rotulo.trimmed(), l.coluna);
            return;
        }
        const QDate venc = QDate::fromString(atual.vencimento, QStringLiteral("dd/MM/yyyy"));
        const QString &n = l.nome;
        if (n == QLatin1String("Data Emissao"))
            escreve(d.dataMovimento, l.coluna);
        else if (n == QLatin1String("Extenso 1"))
            escreve(FPreencheExtenso(extenso, l.tamanho), l.coluna);
        else if (n == QLatin1String("Numero Duplicata"))
            escreve(atual.documento, l.coluna);
        else if (n == QLatin1String("Vencimento"))
            escreve(atual.vencimento, l.coluna);
        else if (n == QLatin1String("Valor")) {
            atual.valor = shell::FEspacosEsquerda(l.tamanho, atual.valor);
            escreve(atual.valor, l.coluna);
        } else if (n == QLatin1String("Vencimento Extenso"))
            escreve(QString::asprintf(
                        "%2s       %-9s          %4s", qPrintable(venc.toString(QStringLiteral("dd"))),
                        mes(venc).toUtf8().constData(), qPrintable(venc.toString(QStringLiteral("yyyy")))),
                    l.coluna);
        else if (n == QLatin1String("Vencimento Extenso 2"))
            escreve(venc.toString(QStringLiteral("dd")) + QStringLiteral(" dia(s) de ") + mes(venc) +
                        QStringLiteral(" do ano de ") + venc.toString(QStringLiteral("yyyy")),
                    l.coluna);
        else if (n == QLatin1String("Data por Extenso"))
            escreve(shell::FDataExtenso(atual.vencimento), l.coluna);
        else if (n == QLatin1String("Emissao por Extenso"))
            escreve(shell::FDataExtenso(d.dataMovimento), l.coluna);
    }

    const FonteImpressao *fonte(const QString &nome) const
    {
        const auto it = d.fontes.find(nome.trimmed().toUpper());
        static const FonteImpressao vazia;
        return it == d.fontes.end() ? &vazia : &it->second;
    }

    void confereFontes(const LinhaLayout &l) const { PConfereFontesLayout(l, fontesPromissoria()); }

    QString valorDados(const LinhaLayout &l) const
    {
        confereFontes(l);
        const QString tabela = l.tabela.trimmed().toUpper();
        const QString campo = l.campo.trimmed().toUpper();
        QString v;
        bool numero = false;
        if (!l.tabelaChave.trimmed().isEmpty()) {
            // The row of Tabela that matches the key source's current row on CampoChave.
            const QString chaveCampo = l.campoChave.trimmed().toUpper();
            const FonteImpressao *chave = fonte(l.tabelaChave);
            const QString valorChave = chave->empty() ? QString() : texto(chave->front(), chaveCampo);
            for (const LinhaFonte &linha : *fonte(tabela))
                if (linha.count(chaveCampo) && linha.at(chaveCampo) == valorChave) {
                    v = texto(linha, campo);
                    break;
                }
        } else if (tabela == QLatin1String("DOCUREC") && l.campo == QLatin1String("CODDOCTO")) {
            v = atual.documento;
        } else if (tabela == QLatin1String("DOCUREC") && l.campo == QLatin1String("DT_VENCIMENTO")) {
            v = atual.vencimento;
        } else if (tabela == QLatin1String("DOCUREC") && l.campo == QLatin1String("VALORDOCTO")) {
            v = atual.valor;
            numero = true;
        } else {
            const FonteImpressao *f = fonte(tabela);
            if (!f->empty())
                v = texto(f->front(), campo);
            const auto num = d.numericas.find(tabela);
            numero = num != d.numericas.end() && num->second.count(campo);
        }
        v = FCortaTamanho(v, l.tamanho);
        if (numero && l.decimais > 0)
            v = shell::FEspacosEsquerda(
                l.tamanho, shell::formataMascara(CasasDecimais(l.decimais), FNumeroDoTexto(v)).trimmed());
        if (!l.rotulo.trimmed().isEmpty())
            v = l.rotulo.trimmed() + QLatin1Char(' ') + v;
        return v;
    }

    impressao::TPrintFast &pf;
    const DadosPromissoria &d;
    NotaPromissoria atual;
    QString extenso;
};

} // namespace

const QStringList &fontesPromissoria()
{
    static const QStringList nomes = {
        QStringLiteral("PEDIDOC"),    QStringLiteral("CLIENTE"), QStringLiteral("CDOPERC"),
        QStringLiteral("PARAFAT"),    QStringLiteral("PARACAD"), QStringLiteral("CONDPAG"),
        QStringLiteral("CIDADES"),    QStringLiteral("VENDEND"), QStringLiteral("DOCUREC"),
        QStringLiteral("DOCURECTMP"), QStringLiteral("TABPROMI")};
    return nomes;
}

NotasPromissoria FMontaNotasPromissoria(const std::vector<TituloPromissoria> &titulos, bool valorTotal)
{
    NotasPromissoria r;
    const auto nota = [](const TituloPromissoria &t, const Decimal &valor) {
        return NotaPromissoria{t.codDocto, t.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                               shell::formataMascara(kMascaraNota, valor)};
    };
    if (titulos.empty())
        return r;
    if (valorTotal) {
        Decimal soma;
        for (const TituloPromissoria &t : titulos)
            soma += t.valor - t.desconto;
        r.notas.push_back(nota(titulos.back(), soma));
        return r;
    }
    for (const TituloPromissoria &t : titulos) {
        if (r.notas.size() == std::size_t(kMaxNotasPromissoria)) {
            r.aviso = QStringLiteral("O pedido tem %1 parcelas; somente as %2 primeiras notas promissórias "
                                     "serão impressas.")
                          .arg(titulos.size())
                          .arg(kMaxNotasPromissoria);
            break;
        }
        r.notas.push_back(nota(t, t.valor - t.desconto));
    }
    return r;
}

int PImprimeNotasPromissoria(impressao::TPrintFast &impressora, const DadosPromissoria &dados)
{
    return Notas(impressora, dados).imprime();
}

PreparacaoPromissoria FPreparaPromissorias(db::Conexao &conexao, const shell::Sessao &sessao,
                                           const QString &codEmpresa, const QString &codCliente,
                                           const QString &codPedido, const QString &tipoPedido)
{
    PreparacaoPromissoria p;
    DadosPromissoria &d = p.dados;
    const db::Resultado layout = conexao.consultar(QStringLiteral("SELECT * FROM TABPROMI ORDER BY POSICAO"));
    if (layout.vazio())
        return p;
    for (const db::Linha &l : layout)
        d.layout.push_back(FLinhaLayout(l));
    d.fontes[QStringLiteral("TABPROMI")] = FFonteDeResultado(layout);
    d.dataMovimento = sessao.DataMovAtual;

    const auto guarda = [&](const QString &nome, db::Resultado r) {
        d.fontes[nome] = FFonteDeResultado(r, &d.numericas[nome]);
        return r;
    };
    const auto carrega = [&](const QString &nome, const QString &sql, db::ListaParametros parametros = {}) {
        return guarda(nome, conexao.consultar(sql, parametros));
    };
    const db::Resultado paraFat =
        carrega(QStringLiteral("PARAFAT"), QStringLiteral("SELECT FIRST 1 * FROM PARAFAT"));
    carrega(QStringLiteral("PARACAD"), QStringLiteral("SELECT FIRST 1 * FROM PARACAD"));
    const db::Resultado pedido =
        guarda(QStringLiteral("PEDIDOC"),
               pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, {codEmpresa, tipoPedido, codPedido}));
    if (pedido.vazio()) {
        p.estado = PreparacaoPromissoria::PedidoNaoEncontrado;
        p.mensagem = QStringLiteral("O pedido %1 %2, do cliente %3 da filial %4 não foi encontrado!")
                         .arg(tipoPedido, codPedido, codCliente, codEmpresa);
        return p;
    }
    const db::Linha &pc = pedido.primeira();
    const db::Resultado cliente = clientes::registroCliente(conexao, pc.texto(u"CODCLIENTE"));
    d.fontes[QStringLiteral("CLIENTE")] = FFonteDeResultado(cliente, &d.numericas[QStringLiteral("CLIENTE")]);
    const QString tpOpPad = paraFat.vazio() ? QString() : paraFat.primeira().texto(u"TPOPPAD");
    const db::Resultado operacao =
        carrega(QStringLiteral("CDOPERC"), QStringLiteral("SELECT * FROM CDOPERC WHERE CODOPER = :O"),
                {{QStringLiteral("O"), tpOpPad}});
    // The sources that hold every row are read only when the layout names them.
    const auto nomeada = [&](const QString &fonte) {
        for (const LinhaLayout &l : d.layout)
            if (l.selecionado && l.tipo == QLatin1String("A") &&
                (l.tabela.trimmed().toUpper() == fonte || l.tabelaChave.trimmed().toUpper() == fonte))
                return true;
        return false;
    };
    for (const char *t : {"CONDPAG", "CIDADES", "VENDEND"}) {
        const QString nome = QLatin1String(t);
        if (nomeada(nome))
            carrega(nome, QStringLiteral("SELECT * FROM ") + nome);
    }

    std::vector<TituloPromissoria> titulos;
    const QString numDocOrig = tipoPedido + codPedido;
    if (!operacao.vazio() && operacao.primeira().texto(u"GERAREC") == QLatin1String("S")) {
        const db::Resultado receber =
            carrega(QStringLiteral("DOCUREC"),
                    QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :D "
                                   "ORDER BY DT_VENCIMENTO, CODDOCTO"),
                    {{QStringLiteral("E"), pc.texto(u"CODEMPRESA")}, {QStringLiteral("D"), numDocOrig}});
        for (const db::Linha &r : receber)
            titulos.push_back({r.texto(u"CODDOCTO"), r.data(u"DT_VENCIMENTO"), r.decimal(u"VALORDOCTO"),
                               r.decimal(u"VALORDESC")});
    } else if (!pc.texto(u"CODPRAZO").trimmed().isEmpty()) {
        const std::vector<shell::Parcela> parcelas = shell::PGeraParcelas(
            conexao, sessao, pc.texto(u"CODPRAZO"), numDocOrig, pc.decimal(u"TOTALPEDIDO"),
            pc.data(u"DATAPEDIDO").toString(QStringLiteral("dd/MM/yyyy")), Decimal(), {});
        FonteImpressao tmp;
        for (const shell::Parcela &pa : parcelas) {
            titulos.push_back({pa.codDocto, pa.vencimento, pa.valor, Decimal()});
            tmp.push_back(
                {{QStringLiteral("CODDOCTO"), pa.codDocto},
                 {QStringLiteral("DT_VENCIMENTO"), pa.vencimento.toString(QStringLiteral("dd/MM/yyyy"))},
                 {QStringLiteral("VALORDOCTO"), FTextoValorDocumento(pa.valor)},
                 {QStringLiteral("VALORDESC"), QStringLiteral("0")}});
        }
        d.fontes[QStringLiteral("DOCURECTMP")] = tmp;
        d.numericas[QStringLiteral("DOCURECTMP")] = {QStringLiteral("VALORDOCTO"),
                                                     QStringLiteral("VALORDESC")};
    }
    const bool valorTotal =
        !paraFat.vazio() && paraFat.primeira().texto(u"PROMISSORIAVLRTOTAL") == QLatin1String("S");
    NotasPromissoria notas = FMontaNotasPromissoria(titulos, valorTotal);
    d.notas = std::move(notas.notas);
    p.mensagem = notas.aviso;
    p.estado = d.notas.empty() ? PreparacaoPromissoria::SemNotas : PreparacaoPromissoria::Pronta;
    return p;
}

TDmPromissoria::TDmPromissoria(db::Conexao &conexao, shell::Sessao sessao, PortaDocumentoCredito porta)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_porta(std::move(porta))
{
}

int TDmPromissoria::PImprimePromissorias(const QString &codEmpresa, const QString &codCliente,
                                         const QString &codPedido, const QString &tipoPedido)
{
    const auto mensagem = [this](shell::TipoMensagem tipo, const QString &titulo, const QString &texto) {
        if (m_porta.mensagem)
            m_porta.mensagem(tipo, titulo, texto);
    };
    PreparacaoPromissoria p =
        FPreparaPromissorias(m_conexao, m_sessao, codEmpresa, codCliente, codPedido, tipoPedido);
    if (p.estado == PreparacaoPromissoria::PedidoNaoEncontrado)
        mensagem(shell::TipoMensagem::Aviso, QString(), p.mensagem);
    if (p.estado != PreparacaoPromissoria::Pronta || !m_porta.destino || !m_porta.estado)
        return 0;
    const QString opcao = m_porta.destino(kRelatorioPromissorias, QStringLiteral("Você Deseja?"));
    if (opcao == QLatin1String("C") || opcao.isEmpty())
        return 0;
    impressao::TPrintFast pf;
    pf.Preview = opcao == QLatin1String("V");
    pf.PageHeader = false;
    const auto avisos = [&] {
        for (const shell::Aviso &a : pf.tomaAvisos())
            mensagem(a.tipo, a.titulo, a.texto);
    };
    if (!impressao::PConfiguraImpressora(pf, kRelatorioPromissorias, m_conexao, m_sessao, *m_porta.estado)) {
        avisos();
        return 0;
    }
    // Read again after the prompt: the order may have changed meanwhile.
    p = FPreparaPromissorias(m_conexao, m_sessao, codEmpresa, codCliente, codPedido, tipoPedido);
    if (!p.mensagem.isEmpty() && p.estado == PreparacaoPromissoria::Pronta)
        mensagem(shell::TipoMensagem::Aviso, QString(), p.mensagem);
    int n = 0;
    try {
        n = PImprimeNotasPromissoria(pf, p.dados);
    } catch (...) {
        pf.PFinaliza();
        avisos();
        throw;
    }
    pf.PFinaliza();
    avisos();
    return n;
}

} // namespace pdv
