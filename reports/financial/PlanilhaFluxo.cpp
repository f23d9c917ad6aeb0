#include "PlanilhaFluxo.h"

#include "shell/nucleo/ErroNegocio.h"

#include <xlsxwriter.h>

#include <map>

namespace relatorios {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");
const QString kSaldo = QStringLiteral("###,###0.00");
const QString kLinha = QStringLiteral("#,###0.00");

EstiloCelula direita()
{
    EstiloCelula e;
    e.alinhamento = EstiloCelula::Alinhamento::Direita;
    return e;
}

} // namespace

PlanilhaXlsx::PlanilhaXlsx(QString arquivo) : m_arquivo(std::move(arquivo)) {}

void PlanilhaXlsx::celula(const QString &endereco, const QString &texto, const EstiloCelula &estilo)
{
    int i = 0, coluna = 0;
    while (i < endereco.size() && endereco[i].isLetter())
        coluna = coluna * 26 + (endereco[i++].toUpper().unicode() - 'A' + 1);
    m_celulas.push_back({endereco.mid(i).toInt() - 1, coluna - 1, texto, estilo});
}

void PlanilhaXlsx::grava()
{
    const QByteArray caminho = m_arquivo.toLocal8Bit();
    lxw_workbook *livro = workbook_new(caminho.constData());
    if (!livro)
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a planilha ") + m_arquivo + u'.');
    lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);
    std::vector<std::pair<EstiloCelula, lxw_format *>> formatos;
    const auto formato = [&](const EstiloCelula &e) {
        for (const auto &[estilo, f] : formatos)
            if (estilo == e)
                return f;
        lxw_format *f = workbook_add_format(livro);
        const QByteArray fonte = e.fonte.toUtf8();
        format_set_font_name(f, fonte.constData());
        format_set_font_size(f, e.tamanho);
        format_set_font_color(f, LXW_COLOR_BLACK);
        if (e.negrito)
            format_set_bold(f);
        if (e.italico)
            format_set_italic(f);
        format_set_align(f, e.alinhamento == EstiloCelula::Alinhamento::Direita  ? LXW_ALIGN_RIGHT
                            : e.alinhamento == EstiloCelula::Alinhamento::Centro ? LXW_ALIGN_CENTER
                                                                                 : LXW_ALIGN_LEFT);
        if (!e.formato.isEmpty()) {
            const QByteArray m = e.formato.toUtf8();
            format_set_num_format(f, m.constData());
        }
        formatos.emplace_back(e, f);
        return f;
    };
    for (const Celula &c : m_celulas) {
        const QByteArray t = c.texto.toUtf8();
        worksheet_write_string(folha, lxw_row_t(c.linha), lxw_col_t(c.coluna), t.constData(),
                               formato(c.estilo));
    }
    const lxw_error e = workbook_close(livro);
    if (e != LXW_NO_ERROR)
        throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                                     .arg(m_arquivo, QString::fromUtf8(lxw_strerror(e))));
}

Desfecho PExportaFluxoAnalitico(const std::vector<LinhaFluxo> &linhas, const FiltrosFluxoAnalitico &f,
                                const SaldosFluxo &s, const shell::Sessao &sessao, const QDateTime &agora,
                                Planilha &planilha, const Andamento &andamento)
{
    const EstiloCelula texto;
    const auto celula = [&](const QString &coluna, int linha, const QString &t, const EstiloCelula &e) {
        planilha.celula(coluna + QString::number(linha), t, e);
    };
    const auto valor = [&](const QString &coluna, int linha, const Decimal &v, const QString &mascara) {
        celula(coluna, linha, FNumero(mascara, v).trimmed(), direita());
    };
    celula(QStringLiteral("A"), 1, agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), texto);
    EstiloCelula titulo;
    titulo.tamanho = 10;
    titulo.negrito = true;
    titulo.alinhamento = EstiloCelula::Alinhamento::Centro;
    celula(QStringLiteral("E"), 1, QStringLiteral("FLUXO DE CAIXA ANALITICO"), titulo);
    celula(QStringLiteral("A"), 2, sessao.NomeFilialAtual, texto);
    celula(QStringLiteral("A"), 3, sessao.TituloSistema, texto);
    celula(QStringLiteral("G"), 5, QStringLiteral("Ct.a receber"), texto);
    celula(QStringLiteral("H"), 5, QStringLiteral("Ct.a pagar"), texto);
    const char *const cabecalhos[] = {"Data",      "Descricão",    "Histórico",   "Empresa", "Tipo Doct",
                                      "Dcoumento", "/Ch.Recebido", "/Ch.Emitido", "Saldo",   "Saldo Acum."};
    for (int i = 0; i < 10; ++i)
        celula(QString(QChar(u'A' + i)), 6, QString::fromUtf8(cabecalhos[i]), texto);

    int linha = 8;
    Decimal acumulado;
    if (f.saldoAnterior) {
        acumulado += s.anteriores.receber - s.anteriores.pagar;
        celula(QStringLiteral("A"), linha, QStringLiteral("SALDO ANTERIOR (PAGAR E RECEBER) >>>>>>"), texto);
        valor(QStringLiteral("G"), linha, s.anteriores.receber, kSaldo);
        valor(QStringLiteral("H"), linha, s.anteriores.pagar, kSaldo);
        valor(QStringLiteral("I"), linha, s.anteriores.receber - s.anteriores.pagar, kSaldo);
        valor(QStringLiteral("J"), linha++, acumulado, kSaldo);
        if (f.chequesRecebidos) {
            acumulado += s.anteriores.cheques;
            celula(QStringLiteral("A"), linha, QStringLiteral("SALDO ANTERIOR (CH. PRE A RECEBER) >>>>>>"),
                   texto);
            valor(QStringLiteral("G"), linha, s.anteriores.cheques, kSaldo);
            valor(QStringLiteral("I"), linha, s.anteriores.cheques, kSaldo);
            valor(QStringLiteral("J"), linha++, acumulado, kSaldo);
        }
    }
    if (f.saldoBancario) {
        acumulado += s.bancario;
        celula(QStringLiteral("A"), linha, QStringLiteral("SALDO BANCARIO >>>>>>>>>>>>>>>>>>>>>>>>"), texto);
        valor(QStringLiteral("I"), linha, s.bancario, kSaldo);
        valor(QStringLiteral("J"), linha++, acumulado, kSaldo);
    }
    if (f.saldoCaixa) {
        acumulado += s.caixa;
        celula(QStringLiteral("A"), linha, QStringLiteral("SALDO DO CAIXA >>>>>>>>>>>>>>>>>>>>>>>>"), texto);
        valor(QStringLiteral("I"), linha, s.caixa, kSaldo);
        valor(QStringLiteral("J"), linha++, acumulado, kSaldo);
        celula(QStringLiteral("A"), linha, QStringLiteral("SALDO ACUMULADO ") + FTracos(115), texto);
        valor(QStringLiteral("J"), linha++, acumulado, kSaldo);
    }
    ++linha;
    acumulado = FSaldoInicialFluxo(f, s);

    const bool mostraReceber = !f.naoListarReceber || f.chequesRecebidos;
    const auto totais = [&](const QString &rotulo, const Decimal &rec, const Decimal &pag) {
        celula(QStringLiteral("A"), linha, rotulo, texto);
        if (mostraReceber)
            valor(QStringLiteral("G"), linha, rec, kSaldo);
        valor(QStringLiteral("H"), linha, pag, kSaldo);
        if (!f.naoListarReceber)
            valor(QStringLiteral("I"), linha, rec - pag, kSaldo);
        valor(QStringLiteral("J"), linha, acumulado, kSaldo);
    };
    const auto detalhe = [&](const LinhaFluxo &l, bool cheque) {
        EstiloCelula data;
        if (!cheque)
            data.formato = QStringLiteral("@");
        celula(QStringLiteral("A"), linha, l.data.toString(kData), data);
        celula(QStringLiteral("B"), linha, l.nome, texto);
        celula(QStringLiteral("C"), linha, l.historico, texto);
        celula(QStringLiteral("D"), linha, l.codEmpresa, texto);
        celula(QStringLiteral("E"), linha, l.tipoDocto, texto);
        EstiloCelula documento;
        documento.formato = QStringLiteral("#");
        celula(QStringLiteral("F"), linha, l.codDocto, documento);
        if (l.cliFor == QLatin1String("C"))
            valor(QStringLiteral("G"), linha, l.vlReceber, kLinha);
        else
            valor(QStringLiteral("H"), linha, l.vlPagar, kLinha);
        valor(QStringLiteral("J"), linha, acumulado, kLinha);
    };

    Decimal geralReceber, geralPagar;
    std::size_t i = 0;
    while (i < linhas.size()) {
        const QDate dia = linhas[i].data;
        const QString textoDia = dia.toString(kData);
        Decimal diaReceber, diaPagar;
        bool ultimoSubtotal = false;
        while (i < linhas.size() && linhas[i].data == dia) {
            const int grupo = linhas[i].docCheque;
            Decimal subReceber, subPagar;
            while (i < linhas.size() && linhas[i].data == dia && linhas[i].docCheque == grupo) {
                const LinhaFluxo &l = linhas[i];
                if (andamento.passo)
                    andamento.passo();
                if (andamento.parar && andamento.parar()) {
                    celula(QStringLiteral("A"), linha,
                           QStringLiteral("**** RELATORIO INTERROMPIDO PELO USUARIO ****"), texto);
                    return Desfecho::Interrompido;
                }
                ++i;
                const bool receberLinha = l.cliFor == QLatin1String("C");
                if (!(receberLinha && f.naoListarReceber)) {
                    if (grupo == 0) {
                        (receberLinha ? subReceber : subPagar) += receberLinha ? l.vlReceber : l.vlPagar;
                        acumulado += l.vlReceber - l.vlPagar;
                        detalhe(l, false);
                    } else {
                        if (receberLinha && f.chequesRecebidos) {
                            subReceber += l.vlReceber;
                            acumulado += l.vlReceber;
                        } else if (!receberLinha && f.chequesEmitidos) {
                            subPagar += l.vlPagar;
                            acumulado -= l.vlPagar;
                        }
                        if (f.visualizarCheques)
                            detalhe(l, true);
                    }
                }
                ++linha;
            }
            // Every group enters the day total, as on the pages.
            diaReceber += subReceber;
            diaPagar += subPagar;
            ultimoSubtotal = subReceber != Decimal() || subPagar != Decimal();
            if (ultimoSubtotal) {
                totais((grupo == 0 ? QStringLiteral("SUBTOTAL DOCUMENTOS DIA ")
                                   : QStringLiteral("SUBTOTAL CHEQUES DIA ")) +
                           textoDia + QLatin1Char(' ') + FTracos(42),
                       subReceber, subPagar);
                ++linha;
            }
            ++linha;
        }
        geralReceber += diaReceber;
        geralPagar += diaPagar;
        if (ultimoSubtotal)
            totais(QStringLiteral("TOTAL DIA ") + textoDia + QLatin1Char(' ') + FTracos(66), diaReceber,
                   diaPagar);
        linha += 2;
    }
    EstiloCelula total = direita();
    total.tamanho = 10;
    total.negrito = total.italico = true;
    EstiloCelula rotuloTotal = total;
    rotuloTotal.alinhamento = EstiloCelula::Alinhamento::Esquerda;
    celula(QStringLiteral("A"), linha, QStringLiteral("TOTAL RELATÓRIO ") + FTracos(88), rotuloTotal);
    if (mostraReceber)
        celula(QStringLiteral("G"), linha, FNumero(kSaldo, geralReceber).trimmed(), total);
    celula(QStringLiteral("H"), linha, FNumero(kSaldo, geralPagar).trimmed(), total);
    celula(QStringLiteral("I"), linha, FNumero(kSaldo, geralReceber - geralPagar).trimmed(), total);
    linha += 2;
    EstiloCelula padrao;
    padrao.fonte = QStringLiteral("Calibri");
    padrao.tamanho = 11;
    celula(QStringLiteral("A"), linha,
           QStringLiteral(
               "*** OBSERVACAO IMPORTANTE *** TITULOS DESCONTADOS/NEGOCIADOS NAO APARECEM NESTE RELATORIO"),
           padrao);
    return Desfecho::Impresso;
}

} // namespace relatorios
