#include "clients/ExportaPlanilha.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDate>

#include <map>

#include <xlsxwriter.h>

namespace clientes {

namespace {

void confere(lxw_error e, const char *passo)
{
    if (e != LXW_NO_ERROR)
        throw shell::ErroNegocio(QStringLiteral("Erro ao exportar a planilha (%1): %2")
                                     .arg(QString::fromLatin1(passo), QString::fromUtf8(lxw_strerror(e))));
}

} // namespace

void PExportaPlanilha(const QString &arquivo, const GradeClientes &g)
{
    const QByteArray caminho = arquivo.toLocal8Bit();
    lxw_workbook *livro = workbook_new(caminho.constData());
    if (!livro)
        throw shell::ErroNegocio(QStringLiteral("Não foi possível criar a planilha ") + arquivo + u'.');
    lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);
    lxw_format *titulo = workbook_add_format(livro);
    format_set_bold(titulo);
    format_set_border(titulo, LXW_BORDER_THIN);
    lxw_format *texto = workbook_add_format(livro);
    format_set_border(texto, LXW_BORDER_THIN);
    lxw_format *data = workbook_add_format(livro);
    format_set_border(data, LXW_BORDER_THIN);
    format_set_num_format(data, "dd/mm/yyyy");

    // One number format per count of decimals shown ("#,##0.00" for two, "#,##0" for none).
    std::map<int, lxw_format *> formatosNumero;
    const auto formatoNumero = [&](int decimais) {
        lxw_format *&f = formatosNumero[decimais];
        if (!f) {
            f = workbook_add_format(livro);
            format_set_border(f, LXW_BORDER_THIN);
            const QByteArray mascara =
                decimais > 0 ? "#,##0." + QByteArray(decimais, '0') : QByteArray("#,##0");
            format_set_num_format(f, mascara.constData());
        }
        return f;
    };

    try {
        const int colunas = int(g.colunas.titulos.size());
        if (colunas > 208)
            throw shell::ErroNegocio(QStringLiteral("A planilha aceita no máximo 208 colunas."));
        std::vector<int> larguras(std::size_t(colunas), 8);
        auto escreveTexto = [&](int linha, int coluna, const QString &t, lxw_format *f) {
            const QByteArray b = t.toUtf8();
            confere(worksheet_write_string(folha, lxw_row_t(linha), lxw_col_t(coluna), b.constData(), f),
                    "texto");
            larguras[std::size_t(coluna)] = std::max(larguras[std::size_t(coluna)], int(t.size()) + 2);
        };
        for (int c = 0; c < colunas; ++c)
            escreveTexto(0, c, g.colunas.titulos[c], titulo);
        for (int r = 0; r < int(g.linhas.size()); ++r) {
            const QStringList &linha = g.linhas[std::size_t(r)];
            for (int c = 0; c < colunas && c < linha.size(); ++c) {
                const QString &celula = linha[c];
                if (c < int(g.datas.size()) && g.datas[std::size_t(c)]) {
                    const QDate d = QDate::fromString(celula, QStringLiteral("dd/MM/yyyy"));
                    if (d.isValid()) {
                        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0.0};
                        confere(worksheet_write_datetime(folha, lxw_row_t(r + 1), lxw_col_t(c), &dt, data),
                                "data");
                        larguras[std::size_t(c)] = std::max(larguras[std::size_t(c)], 12);
                        continue;
                    }
                    if (celula.trimmed().isEmpty()) {
                        confere(worksheet_write_blank(folha, lxw_row_t(r + 1), lxw_col_t(c), data), "data");
                        continue;
                    }
                }
                if (c < int(g.numeros.size()) && g.numeros[std::size_t(c)]) {
                    const QString numero = celula.trimmed();
                    if (numero.isEmpty()) {
                        confere(worksheet_write_blank(folha, lxw_row_t(r + 1), lxw_col_t(c), texto),
                                "número");
                        continue;
                    }
                    // The cell as the listing formatted it ("1.500,75"), read by the typed-number rule.
                    const int virgula = int(numero.indexOf(u','));
                    const int decimais = virgula < 0 ? 0 : int(numero.size()) - virgula - 1;
                    if (const auto v = shell::FLeNumeroDigitado(numero, decimais)) {
                        confere(worksheet_write_number(folha, lxw_row_t(r + 1), lxw_col_t(c), v->paraDouble(),
                                                       formatoNumero(decimais)),
                                "número");
                        larguras[std::size_t(c)] = std::max(larguras[std::size_t(c)], int(numero.size()) + 2);
                        continue;
                    }
                }
                escreveTexto(r + 1, c, celula, texto);
            }
        }
        for (int c = 0; c < colunas; ++c)
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), std::min(larguras[std::size_t(c)], 60),
                                 nullptr);
    } catch (...) {
        workbook_close(livro);
        throw;
    }
    confere(workbook_close(livro), "gravação");
}

} // namespace clientes
