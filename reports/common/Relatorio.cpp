#include "Relatorio.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/ListaCadastroTexto.h"
#include "printing/PrintFast.h"
#include "products/SelecaoProdutos.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

#include <QDate>

#include <utility>

namespace relatorios {

QString FDataInicialPadrao(EstiloDatas estilo)
{
    return estilo == EstiloDatas::A ? QStringLiteral("01/01/1900") : QStringLiteral("01/01/1950");
}

QString FDataFinalPadrao(EstiloDatas estilo)
{
    return estilo == EstiloDatas::A ? QStringLiteral("31/12/2050") : QStringLiteral("31/12/2999");
}

QString FRecusaOrdemDatas(const QString &ini, const QString &fim)
{
    const QDate i = QDate::fromString(ini, QStringLiteral("dd/MM/yyyy"));
    const QDate f = QDate::fromString(fim, QStringLiteral("dd/MM/yyyy"));
    if (i.isValid() && f.isValid() && i > f)
        return QStringLiteral("A data final não pode ser inferior a data inicial !");
    return {};
}

std::optional<QString> FDataEstiloA(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("/  /")) {
        return QString();
    }
    const QStringList partes = t.split(QLatin1Char('/'));
    if (partes.size() != 3) {
        return std::nullopt;
    }
    bool okD = false, okM = false, okA = false;
    const int dia = partes[0].trimmed().toInt(&okD), mes = partes[1].trimmed().toInt(&okM);
    const QString textoAno = partes[2].trimmed();
    int ano = textoAno.toInt(&okA);
    if (!okD || !okM || !okA || (textoAno.size() != 2 && textoAno.size() != 4)) {
        return std::nullopt;
    }
    if (textoAno.size() == 2) {
        ano += QDate::currentDate().year() / 100 * 100;
    }
    const QDate d(ano, mes, dia);
    if (!d.isValid()) {
        return std::nullopt;
    }
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FProximoProcesso(const QString &atual)
{
    static const QString base = QStringLiteral(" Processando");
    if (atual.isEmpty())
        return base;
    if (!atual.startsWith(base))
        return atual;
    const QString pontos = atual.mid(base.size());
    if (pontos.size() > 10 || pontos != QString(pontos.size(), QLatin1Char('.')))
        return atual;
    return pontos.size() == 10 ? base : atual + QLatin1Char('.');
}

const DefinicaoPar &FDefinicaoPar(Par par)
{
    static const DefinicaoPar pares[] = {
        {"SELECT CODEMPRESA, RAZAOSOCIAL FROM FILIAIS ORDER BY CODEMPRESA", "CODEMPRESA", "RAZAOSOCIAL", 2, 2,
         "Empresa não cadastrada !"},
        {"SELECT CODTURNO, DESCRICAO FROM TURNOS ORDER BY CODTURNO", "CODTURNO", "DESCRICAO", 2, 2,
         "Turno não cadastrado !"},
        {"SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY CODVENDEDOR", "CODVENDEDOR", "NOME", 4, 0,
         "Vendedor não cadastrado !"},
        {"SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY CODGRUPO", "CODGRUPO", "DESCRICAO", 3, 3,
         "Grupo não cadastrado !"},
        {"SELECT CODFORNEC, NOME FROM FORNECE ORDER BY NOME", "CODFORNEC", "NOME", 6, 6,
         "Fornecedor não cadastrado!"},
        {"SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY NOME, CODVENDEDOR", "CODVENDEDOR", "NOME", 4, 0,
         "Vendedor não cadastrado !"},
        {"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA", "CODEMPRESA", "NOMEEMPRESA", 2, 2,
         "Empresa não cadastrada !"},
    };
    return pares[int(par)];
}

std::vector<ItemLista> FLeLista(db::Conexao &conexao, Par par)
{
    const DefinicaoPar &d = FDefinicaoPar(par);
    std::vector<ItemLista> lista;
    const QString chave = QString::fromLatin1(d.chave), descricao = QString::fromLatin1(d.descricao);
    for (const db::Linha &l : conexao.consultar(QString::fromLatin1(d.sql)))
        lista.push_back({l.texto(chave), l.texto(descricao).trimmed()});
    return lista;
}

QString FCodigoProcurado(const QString &digitado, int zeros)
{
    return zeros > 0 ? shell::FZeroEsquerda(digitado, zeros) : digitado;
}

int FLocalizaCodigo(const std::vector<ItemLista> &lista, const QString &codigo)
{
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].codigo == codigo)
            return int(i);
    return -1;
}

ConferenciaCodigo FConfereCliente(db::Conexao &conexao, const QString &digitado, VarianteCodigo variante)
{
    ConferenciaCodigo c;
    c.codigo = shell::FZeroEsquerda(digitado, 8);
    const db::Resultado r = shell::FAbreCliente(conexao, c.codigo);
    if (!r.vazio()) {
        c.achou = true;
        c.descricao = r.primeira().texto(u"NOME").trimmed();
        return c;
    }
    switch (variante) {
    case VarianteCodigo::A:
        c.mensagem = QStringLiteral("Cliente não Encontrado !");
        c.tipo = shell::TipoMensagem::Aviso;
        break;
    case VarianteCodigo::B:
        c.mensagem = QStringLiteral("Cliente não cadastrado");
        break;
    case VarianteCodigo::C:
        c.mensagem = QStringLiteral("Cliente não localizado!!!");
        break;
    case VarianteCodigo::D:
        c.mensagem = QStringLiteral("Cliente não Cadastrado !");
        c.tipo = shell::TipoMensagem::Aviso;
        break;
    }
    return c;
}

ConferenciaCodigo FConfereProduto(db::Conexao &conexao, const QString &digitado)
{
    ConferenciaCodigo c;
    c.codigo = shell::FZeroEsquerda(digitado, 6);
    if (const std::optional<QString> d = produtos::FDescricaoProduto(conexao, c.codigo)) {
        c.achou = true;
        c.descricao = d->trimmed();
        return c;
    }
    c.mensagem = QStringLiteral("Produto não cadastrado !");
    c.tipo = shell::TipoMensagem::Aviso;
    return c;
}

PaginaPrintFast::PaginaPrintFast(impressao::TPrintFast &pf, db::Conexao &conexao, const shell::Sessao &sessao,
                                 QString chave, impressao::EstadoImpressao &estado)
    : m_pf(pf), m_conexao(conexao), m_sessao(sessao), m_chave(std::move(chave)), m_estado(estado)
{
}

bool PaginaPrintFast::inicia(const Cabecalho &c)
{
    impressao::PCabecalhoLista(m_pf, c.largura, c.titulo1, m_sessao.NomeFilialAtual, m_sessao.TituloSistema,
                               m_colunas);
    m_pf.HeaderData.Title2 = c.titulo2;
    m_pf.HeaderData.Title3 = c.titulo3;
    if (m_sistemaADireita) {
        m_pf.HeaderData.Left3.clear();
        m_pf.HeaderData.Right2 = m_sessao.TituloSistema;
    }
    return impressao::PConfiguraImpressora(m_pf, m_chave, m_conexao, m_sessao, m_estado);
}

bool PaginaPrintFast::reimprimeArquivo()
{
    if (!m_estado.ReimprimeArquivoImpressao)
        return false;
    if (impressao::PConfiguraImpressora(m_pf, m_chave, m_conexao, m_sessao, m_estado))
        m_pf.PReimprimeArquivo();
    return true;
}

void PaginaPrintFast::escreve(const QString &texto, int coluna, bool fimLinha)
{
    m_pf.PEscreve(texto, coluna, fimLinha);
}

void PaginaPrintFast::finaliza()
{
    m_pf.PNovaPagina();
    m_pf.PFinaliza();
}

void PaginaPrintFast::novaPagina()
{
    m_pf.PNovaPagina();
}

void PaginaPrintFast::finalizaSemQuebra()
{
    m_pf.PFinaliza();
}

void PaginaPrintFast::defineTitulo1(const QString &titulo)
{
    m_pf.HeaderData.Title1 = titulo;
}

PaginaGravada::PaginaGravada(const shell::Sessao &sessao, bool impressoraAcessivel)
    : m_sessao(sessao), m_acessivel(impressoraAcessivel)
{
}

bool PaginaGravada::inicia(const Cabecalho &c)
{
    m_cabecalho = c;
    m_iniciada = m_acessivel;
    return m_acessivel;
}

void PaginaGravada::escreve(const QString &texto, int coluna, bool fimLinha)
{
    // The engine prints the heading with the first text of a page.
    if (m_paginaNova) {
        m_titulos << m_cabecalho.titulo1;
        m_paginaNova = false;
    }
    // As the engine: blanks up to the column when the line has not reached it, the text after.
    if (coluna > m_coluna)
        m_aberta += QString(coluna - m_coluna, QLatin1Char(' '));
    m_aberta += texto;
    m_coluna = std::max(coluna, m_coluna) + int(texto.size());
    if (fimLinha) {
        m_linhas << m_aberta;
        m_aberta.clear();
        m_coluna = 0;
    }
}

void PaginaGravada::finaliza()
{
    finalizaSemQuebra();
    ++m_quebras;
}

void PaginaGravada::novaPagina()
{
    if (!m_aberta.isEmpty())
        m_linhas << m_aberta;
    m_aberta.clear();
    m_coluna = 0;
    m_linhas << QStringLiteral("\f");
    ++m_quebras;
    m_paginaNova = true;
}

void PaginaGravada::finalizaSemQuebra()
{
    if (!m_aberta.isEmpty())
        m_linhas << m_aberta;
    m_aberta.clear();
    m_coluna = 0;
    m_finalizada = true;
}

void PaginaGravada::defineTitulo1(const QString &titulo)
{
    m_cabecalho.titulo1 = titulo;
}

QStringList PaginaGravada::cabecalho() const
{
    QStringList c{m_cabecalho.titulo1, m_cabecalho.titulo2, m_cabecalho.titulo3, m_sessao.NomeFilialAtual,
                  m_sessao.TituloSistema};
    if (!m_colunas.isEmpty())
        c << m_colunas;
    return c;
}

QString PaginaGravada::texto() const
{
    QString t;
    for (const QString &l : m_linhas)
        t += l + QLatin1Char('\n');
    return t;
}

Desfecho FPercorre(const db::Resultado &linhas, Pagina &pagina, const Cabecalho &cabecalho,
                   const QStringList &colunas, const Andamento &andamento,
                   const std::function<void(const db::Linha &)> &detalhe, const std::function<void()> &fecho)
{
    if (linhas.vazio())
        return Desfecho::SemDados;
    if (!pagina.inicia(cabecalho))
        return Desfecho::SemImpressora;
    for (const QString &c : colunas)
        pagina.linha(c);
    for (const db::Linha &l : linhas) {
        if (andamento.passo)
            andamento.passo();
        if (andamento.parar && andamento.parar())
            return Desfecho::Interrompido;
        detalhe(l);
    }
    fecho();
    pagina.finaliza();
    return Desfecho::Impresso;
}

QString FNumero(const QString &mascara, const Decimal &valor)
{
    return shell::FFormataNumero(mascara, valor);
}

QString FTexto(const QString &texto, int n)
{
    return shell::FAlinhaEsquerda(texto, n);
}

} // namespace relatorios
